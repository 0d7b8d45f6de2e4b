#pragma once

#include "cli/estimate_figures.h"
#include "cli/text_sink.h"

namespace morvane {

// The table shows a group's name in at most this many columns: a wider one is cut to three fewer
// and "...", so that a long name cannot widen every row. CSV and JSON keep names whole.
inline constexpr std::size_t kTableNameColumns = 40;

// The report for people, written to sink line by line: the storage (or, for disks without a
// duration, the retention), the bandwidth and the disks' usage, one labelled line each; a plan's
// groups and total as a table.
void WriteEstimateText(const EstimateRequest& request, const EstimateFigures& figures,
                       const TextSink& sink);

}  // namespace morvane
