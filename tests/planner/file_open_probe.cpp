#include "file_open_probe.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <QFile>
#include <array>

namespace morvane {

FileOpenProbe::FileOpenProbe(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write("not an image");
    }
    file.close();
    watch_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    inotify_add_watch(watch_, QFile::encodeName(path).constData(), IN_OPEN);
}

FileOpenProbe::~FileOpenProbe() {
    close(watch_);
}

bool FileOpenProbe::opened() {
    // The kernel queues each open as it happens, so anything opened before this call is read.
    std::array<char, 4096> events{};
    opened_ = read(watch_, events.data(), events.size()) > 0 || opened_;
    return opened_;
}

}  // namespace morvane
