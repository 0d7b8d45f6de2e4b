#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "planning/site_editing.h"

// What the planner opens and saves: its own site documents, and the estimator's plans.
namespace morvane {

// The site or plan in the file at path (see ParseSiteOrPlan), which is taken as a file even when
// it is "-".
OpenedSite ReadSiteFile(const std::string& path);

// The name a site is saved under: a name without an extension gets ".morvane".
QString WithSiteExtension(const QString& path);

// Writes the site document to path through a temporary file that then takes its place, so a full
// disk or a crash leaves the old file whole. Returns an empty text, or a message naming the file
// and the reason.
QString SaveSiteFile(const Site& site, const QString& path);

}  // namespace morvane
