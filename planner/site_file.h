#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "files/file_reading.h"
#include "planning/site.h"

// What the planner opens and saves: its own site documents, and the estimator's plans, which give
// a site of camera groups with no recorders yet.
namespace morvane {

struct OpenedSite {
    Site site;
    // A plan has no site document to save back to: the site starts unsaved, with no file name.
    bool fromPlan = false;
};

// Tells a site document from a plan by its first character after an optional byte order mark and
// white space: '{' opens a site, anything else is a plan. path names the file in messages. Throws
// InputError (a PlacedError at the fault's line and column) naming the file and what is accepted.
OpenedSite ParseSiteFile(std::string_view content, const std::string& path);
// The same, read from the file at path, which is taken as a file even when it is "-". A window
// reads FileSources::RegularFilesOnly, which throws NotAFileError for a pipe or a device.
OpenedSite ReadSiteFile(const std::string& path, FileSources sources = FileSources::AnyReadable);

// The name a site is saved under: a name without an extension gets ".morvane".
QString WithSiteExtension(const QString& path);

}  // namespace morvane
