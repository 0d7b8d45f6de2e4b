#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "catalogues.h"
#include "storage_estimate.h"

namespace morvane {

inline constexpr NumericRange kCameraRange{1, 100'000};

enum class EstimatorMode { Estimate, List, Help, Version };

// What the person asked the command-line estimator for, already checked against the lists.
struct EstimateRequest {
    EstimatorMode mode = EstimatorMode::Estimate;
    EstimateSelection selection;
    int cameras = 1;
    bool json = false;
    std::string printedText;  // what Help and Version print
};

// A wrong argument: the message names the option, the value and what is accepted.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws UsageError on anything the lists do not accept.
EstimateRequest ParseEstimateRequest(const std::vector<std::string>& arguments);

}  // namespace morvane
