#pragma once

#include "planning/plan_figures.h"
#include "planning/text_sink.h"

namespace morvane {

// The reports of a plan or of one selection, written to sink as they are made.

// The report for people: the storage (or, for disks without a duration, the retention), the
// bandwidth and the disks' usage, one labelled line each; a plan's groups and total as a table.
void WritePlanText(const PlanEstimate& estimate, const EstimateFigures& figures,
                   const TextSink& sink);

// A header and one line per group, named as in the JSON report, then a line "total" for all
// groups; with disks, their columns are given on the total's line.
void WritePlanCsv(const PlanEstimate& estimate, const EstimateFigures& figures,
                  const TextSink& sink);

// One JSON object. For one selection: the figure, the totals and rates behind it (per camera and
// for all cameras) and the selection as understood. For a plan: its groups, each as one selection
// would give it with its name, and their total. With disks, their usage as "disk".
void WritePlanJson(const PlanEstimate& estimate, const EstimateFigures& figures,
                   const TextSink& sink);

}  // namespace morvane
