#pragma once

#include <string>

#include "cli/estimate_figures.h"

namespace morvane {

// The report for people: the storage (or, for disks without a duration, the retention), the
// bandwidth and the disks' usage, one labelled line each; a plan's groups and total as a table.
std::string EstimateText(const EstimateRequest& request, const EstimateFigures& figures);

}  // namespace morvane
