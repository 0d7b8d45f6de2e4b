#pragma once

#include <string>

#include "cli/estimate_figures.h"

namespace morvane {

// A header and one line per group, named as in the JSON report, then a line "total" for all
// groups; with disks, their columns are given on the total's line.
std::string EstimateCsv(const EstimateRequest& request, const EstimateFigures& figures);

}  // namespace morvane
