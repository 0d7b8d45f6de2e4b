#include "planner/site_file.h"

#include <QFileInfo>

#include "planning/plan_file.h"
#include "planning/site_document.h"

namespace morvane {

OpenedSite ReadSiteFile(const std::string& path, FileSources sources) {
    // "-" would be standard input to the reader; here it is a file in the current folder.
    const std::string file = path == "-" ? "./-" : path;
    return ParseSiteOrPlan(ReadDocumentFile(file, kOpenedKind, sources), path);
}

QString WithSiteExtension(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    // A leading dot marks a hidden file, not an extension.
    const bool hasExtension = name.lastIndexOf(QLatin1Char('.')) > 0;
    return hasExtension ? path : path + QStringLiteral(".morvane");
}

}  // namespace morvane
