#include "planner/disk_file_watch.h"

#include <sys/stat.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>

namespace morvane {
namespace {

// Programs write a file in steps (truncate, write, rename over it): the file is looked at once
// they are done.
constexpr int kSettleMs = 250;

}  // namespace

FileStamp StampOf(const QString& path) {
    struct stat status {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return {};
    }
    return {true,
            static_cast<std::uint64_t>(status.st_dev),
            static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::int64_t>(status.st_size),
            static_cast<std::int64_t>(status.st_mtim.tv_sec),
            static_cast<std::int64_t>(status.st_mtim.tv_nsec)};
}

DiskFileWatch::DiskFileWatch(QObject* parent)
    : QObject(parent), watcher_(new QFileSystemWatcher(this)) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &DiskFileWatch::look);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, &DiskFileWatch::lookSoon);
    // A file renamed over it, or removed, is seen in its folder.
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &DiskFileWatch::lookSoon);
}

void DiskFileWatch::follow(const QString& path, const FileStamp& asLeft) {
    const QStringList watched = watcher_->files() + watcher_->directories();
    if (!watched.isEmpty()) {
        watcher_->removePaths(watched);
    }
    settle_.stop();
    path_ = path;
    left_ = asLeft;
    told_ = asLeft;
    watchAgain();
}

DiskFileWatch::Change DiskFileWatch::change() const {
    if (path_.isEmpty()) {
        return Change::None;
    }
    const FileStamp now = StampOf(path_);
    if (now == left_) {
        return Change::None;
    }
    return now.exists ? Change::Changed : Change::Removed;
}

void DiskFileWatch::lookSoon() {
    settle_.start();
}

void DiskFileWatch::look() {
    watchAgain();
    if (QApplication::activeModalWidget() != nullptr) {
        settle_.start();
        return;
    }
    const FileStamp now = StampOf(path_);
    if (path_.isEmpty() || now == left_ || now == told_) {
        return;
    }
    told_ = now;
    emit changedOnDisk();
}

// A watch ends with the file it watched: a file written anew and renamed over the name is
// another file, watched again here.
void DiskFileWatch::watchAgain() {
    if (path_.isEmpty()) {
        return;
    }
    for (const QString& watched : {QFileInfo(path_).absolutePath(), path_}) {
        const bool watching =
            watcher_->files().contains(watched) || watcher_->directories().contains(watched);
        if (!watching && QFileInfo::exists(watched)) {
            watcher_->addPath(watched);
        }
    }
}

}  // namespace morvane
