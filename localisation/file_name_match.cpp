#include "localisation/file_name_match.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <optional>

#include "text/ascii.h"

namespace morvane {
namespace {

struct DirectoryCloser {
    void operator()(DIR* directory) const { ::closedir(directory); }
};
using Directory = std::unique_ptr<DIR, DirectoryCloser>;

// Lists the folder through its own descriptor, so that folder stays open for the caller.
Directory ListFolder(const FileDescriptor& folder) {
    const int listing = ::fcntl(folder.Get(), F_DUPFD_CLOEXEC, 0);
    Directory directory(listing < 0 ? nullptr : ::fdopendir(listing));
    if (!directory && listing >= 0) {
        ::close(listing);
    }
    return directory;
}

// A dangling link or an entry that vanished is no candidate, and no reason to stop looking.
bool IsCandidate(const FileDescriptor& folder, const char* name, const std::string& wanted) {
    struct stat status;
    return EqualsIgnoringCase(name, wanted) && ::fstatat(folder.Get(), name, &status, 0) == 0 &&
           S_ISREG(status.st_mode);
}

FileDescriptor OpenDifferingInCase(const std::string& folderPath, const std::string& name) {
    const FileDescriptor folder = OpenPath(folderPath, O_RDONLY | O_DIRECTORY);
    const Directory directory = folder ? ListFolder(folder) : nullptr;
    if (!directory) {
        return {};
    }
    std::optional<std::string> match;
    while (const dirent* entry = ::readdir(directory.get())) {
        if (!IsCandidate(folder, entry->d_name, name)) {
            continue;
        }
        if (match) {
            return {};  // Two candidates: choosing one would be a guess.
        }
        match = entry->d_name;
    }
    if (!match) {
        return {};
    }
    return FileDescriptor(
        ::openat(folder.Get(), match->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
}

}  // namespace

FileDescriptor OpenMatchingFile(const std::string& path) {
    FileDescriptor file = OpenForReading(path);
    if (file || errno != ENOENT) {
        return file;
    }
    const auto slash = path.rfind('/');
    const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    if (name.empty()) {
        return file;
    }
    return OpenDifferingInCase(slash == std::string::npos ? "." : path.substr(0, slash + 1), name);
}

}  // namespace morvane
