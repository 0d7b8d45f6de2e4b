#pragma once

#include "core/exact_storage.h"
#include "planning/site.h"
#include "planning/site_figures.h"
#include "planning/text_sink.h"

// A site's reports, written to a sink as they are made.
namespace morvane {

// The report for people: the groups as a table, then each recorder with its disks, retention,
// target and bandwidth, then the checks.
void WriteSiteText(const Site& site, const SiteFigures& figures, UnitBase base,
                   const TextSink& sink);

// One JSON object: the site's name and target, its groups, recorders, total, each check and
// whether all of them pass.
void WriteSiteJson(const Site& site, const SiteFigures& figures, UnitBase base,
                   const TextSink& sink);

// One table: a line per group, then per recorder, then the total, told apart by their first
// column, kind; each line fills the columns its fields name.
void WriteSiteCsv(const Site& site, const SiteFigures& figures, UnitBase base,
                  const TextSink& sink);

}  // namespace morvane
