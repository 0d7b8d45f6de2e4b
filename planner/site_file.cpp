#include "planner/site_file.h"

#include <QFileInfo>

#include "planning/input_error.h"
#include "planning/plan_file.h"
#include "planning/plan_groups.h"
#include "planning/site_document.h"

namespace morvane {
namespace {

constexpr DocumentKind kOpenedKind{
    "site or plan",
    "the planner opens a site document (JSON text in UTF-8) or a plan (CSV, or a JSON array)"};

// A plan's groups go on no recorder yet: the names its recorder column gives are no recorders
// of this site, as the estimator too reads them.
Site SiteOfPlan(std::string_view content, const std::string& path) {
    Site site;
    site.groups = ParsePlanGroups(content, path, GroupTexts{});
    for (CameraGroup& group : site.groups) {
        group.recorder.clear();
    }
    return site;
}

}  // namespace

OpenedSite ParseSiteFile(std::string_view content, const std::string& path) {
    if (IsSiteDocumentText(content)) {
        return {ParseSiteDocument(content, path), false};
    }
    return {SiteOfPlan(content, path), true};
}

OpenedSite ReadSiteFile(const std::string& path, FileSources sources) {
    // "-" would be standard input to the reader; here it is a file in the current folder.
    const std::string file = path == "-" ? "./-" : path;
    return ParseSiteFile(ReadDocumentFile(file, kOpenedKind, sources), path);
}

QString WithSiteExtension(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    // A leading dot marks a hidden file, not an extension.
    const bool hasExtension = name.lastIndexOf(QLatin1Char('.')) > 0;
    return hasExtension ? path : path + QStringLiteral(".morvane");
}

}  // namespace morvane
