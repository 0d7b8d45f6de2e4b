#pragma once

#include <string>

#include "cli/estimate_figures.h"

namespace morvane {

// One JSON object. For the options alone: the figure, the totals and rates behind it (per camera
// and for all cameras) and the selection as understood. For a plan: its groups, each as the
// options alone would give it with its name, and their total. With disks, their usage as "disk".
std::string EstimateJson(const EstimateRequest& request, const EstimateFigures& figures);

}  // namespace morvane
