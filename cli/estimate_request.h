#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "planning/plan_estimate.h"
#include "planning/site.h"

namespace morvane {

// Estimate reports the options or a plan; Site reports a site document; WriteSite saves what the
// options or the site describe as a site document.
enum class EstimatorMode { Estimate, Site, WriteSite, List, Help, Version };
enum class ReportFormat { Text, Csv, Json };

// What the person asked the command-line estimator for, already checked against the lists: for
// Estimate, the plan's or the options' groups (the options alone give one).
struct EstimateRequest : PlanEstimate {
    EstimatorMode mode = EstimatorMode::Estimate;
    ReportFormat format = ReportFormat::Text;
    std::string printedText;       // what Help and Version print
    Site site;                     // what Site reports and WriteSite saves
    std::string sitePath;          // where WriteSite saves it, "-" for standard output
    bool replaceReadOnly = false;  // whether WriteSite may replace a read-only file
};

// Every option the estimator takes, with its default, in the order --help lists them.
std::span<const OptionDefinition> EstimatorOptions();

// Throws UsageError on anything the options, the plan or the lists do not accept.
EstimateRequest ParseEstimateRequest(std::span<const std::string> arguments);

}  // namespace morvane
