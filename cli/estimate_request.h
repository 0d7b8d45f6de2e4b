#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "core/disk_array.h"
#include "core/exact_storage.h"
#include "core/recording_plan.h"
#include "planning/site.h"

namespace morvane {

// Estimate reports the options or a plan; Site reports a site document; WriteSite saves what the
// options or the site describe as a site document.
enum class EstimatorMode { Estimate, Site, WriteSite, List, Help, Version };
enum class ReportFormat { Text, Csv, Json };

// The disks a recording goes to, and the size as the person wrote it ("8TB").
struct DiskRequest {
    DiskArray array;
    std::string sizeText;
};

// What the person asked the command-line estimator for, already checked against the lists.
struct EstimateRequest {
    EstimatorMode mode = EstimatorMode::Estimate;
    std::vector<CameraGroup> groups;  // the options alone give one group
    bool fromPlan = false;            // the groups come from --plan and are reported one by one
    std::uint64_t seconds = 0;        // the duration
    bool durationGiven = false;
    std::optional<DiskRequest> disk;
    UnitBase unitBase = UnitBase::Binary;
    ReportFormat format = ReportFormat::Text;
    std::string printedText;  // what Help and Version print
    Site site;                // what Site reports and WriteSite saves
    std::string sitePath;     // where WriteSite saves it, "-" for standard output
};

// Every option the estimator takes, with its default, in the order --help lists them.
std::span<const OptionDefinition> EstimatorOptions();

// Throws UsageError on anything the options, the plan or the lists do not accept.
EstimateRequest ParseEstimateRequest(std::span<const std::string> arguments);

}  // namespace morvane
