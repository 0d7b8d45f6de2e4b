#pragma once

#include <span>
#include <string>

#include "catalogues.h"
#include "command_line.h"
#include "exact_storage.h"
#include "recording_plan.h"
#include "storage_estimate.h"

namespace morvane {

enum class EstimatorMode { Estimate, List, Help, Version };

// What the person asked the command-line estimator for, already checked against the lists.
struct EstimateRequest {
    EstimatorMode mode = EstimatorMode::Estimate;
    EstimateSelection selection;
    int cameras = 1;
    UnitBase unitBase = UnitBase::Binary;
    bool json = false;
    std::string printedText;  // what Help and Version print
};

// Throws UsageError on anything the options or the lists do not accept.
EstimateRequest ParseEstimateRequest(std::span<const std::string> arguments);

}  // namespace morvane
