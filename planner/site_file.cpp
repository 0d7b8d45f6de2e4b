#include "planner/site_file.h"

#include <QFileInfo>
#include <QSaveFile>

#include "planning/plan_file.h"
#include "planning/site_document.h"

namespace morvane {

OpenedSite ReadSiteFile(const std::string& path) {
    // "-" would be standard input to the reader; here it is a file in the current folder.
    const std::string file = path == "-" ? "./-" : path;
    return ParseSiteOrPlan(ReadDocumentFile(file, kOpenedKind), path);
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
