#pragma once

#include "cli/estimate_figures.h"
#include "planning/text_sink.h"

namespace morvane {

// The report for people, written to sink line by line: the storage (or, for disks without a
// duration, the retention), the bandwidth and the disks' usage, one labelled line each; a plan's
// groups and total as a table.
void WriteEstimateText(const EstimateRequest& request, const EstimateFigures& figures,
                       const TextSink& sink);

}  // namespace morvane
