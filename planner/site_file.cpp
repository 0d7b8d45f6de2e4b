#include "planner/site_file.h"

#include <QFileInfo>
#include <QSaveFile>

#include "planning/input_error.h"
#include "planning/plan_file.h"
#include "planning/plan_groups.h"
#include "planning/site_document.h"

namespace morvane {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr DocumentKind kOpenedKind{
    "site or plan",
    "the planner opens a site document (JSON text in UTF-8) or a plan (CSV, or a JSON array)"};

bool IsSiteDocument(std::string_view content) {
    if (content.starts_with(kByteOrderMark)) {
        content.remove_prefix(kByteOrderMark.size());
    }
    const std::size_t first = content.find_first_not_of(kWhiteSpace);
    return first != std::string_view::npos && content[first] == '{';
}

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
    if (IsSiteDocument(content)) {
        return {ParseSiteDocument(content, path), false};
    }
    return {SiteOfPlan(content, path), true};
}

OpenedSite ReadSiteFile(const std::string& path) {
    // "-" would be standard input to the reader; here it is a file in the current folder.
    const std::string file = path == "-" ? "./-" : path;
    return ParseSiteFile(ReadDocumentFile(file, kOpenedKind), path);
}

QString WithSiteExtension(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    // A leading dot marks a hidden file, not an extension.
    const bool hasExtension = name.lastIndexOf(QLatin1Char('.')) > 0;
    return hasExtension ? path : path + QStringLiteral(".morvane");
}

QString SaveSiteFile(const Site& site, const QString& path) {
    const std::string text = SiteDocumentText(site);
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(text.data(), static_cast<qint64>(text.size())) ==
                             static_cast<qint64>(text.size()) &&
                         file.commit();
    if (written) {
        return {};
    }
    return QStringLiteral("%1: %2").arg(path, file.errorString());
}

}  // namespace morvane
