/*
 * The list is read from the settings whenever it is needed and written back whole by store, which
 * then emits changed; the object itself holds no copy that could go stale.
 */
#include "planner/recent_files.h"

#include <QFileInfo>

#include "planner/planner_settings.h"

namespace morvane {
namespace {

const QString kRecentFilesKey = QStringLiteral("recentFiles");

QString AbsolutePath(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

}  // namespace

QStringList RecentFiles::files() const {
    return PlannerSettings().value(kRecentFilesKey).toStringList().mid(0, kMaxCount);
}

void RecentFiles::add(const QString& path) {
    const QString absolute = AbsolutePath(path);
    QStringList list = files();
    list.removeAll(absolute);
    list.prepend(absolute);
    store(list.mid(0, kMaxCount));
}

void RecentFiles::remove(const QString& path) {
    QStringList list = files();
    // When the path was not listed, nothing is written and no change is signalled.
    if (list.removeAll(AbsolutePath(path)) > 0) {
        store(list);
    }
}

void RecentFiles::store(const QStringList& files) {
    PlannerSettings().setValue(kRecentFilesKey, files);
    emit changed();
}

}  // namespace morvane
