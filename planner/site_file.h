#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "files/file_reading.h"
#include "planning/site_editing.h"

// What the planner opens and saves: its own site documents, and the estimator's plans.
namespace morvane {

// The site or plan in the file at path (see ParseSiteOrPlan), which is taken as a file even when
// it is "-". A window reads FileSources::RegularFilesOnly, which throws NotAFileError for a pipe or
// a device.
OpenedSite ReadSiteFile(const std::string& path, FileSources sources = FileSources::AnyReadable);

// The name a site is saved under: a name without an extension gets ".morvane".
QString WithSiteExtension(const QString& path);

}  // namespace morvane
