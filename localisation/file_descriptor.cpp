/*
 * Opens paths and closes their descriptors again when the owning object goes. A path is first
 * given to the system whole. Only when that fails as too long is it split at its slashes and
 * walked folder by folder, each step relative to the folder opened before.
 */
#include "localisation/file_descriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

namespace morvane {
namespace {

// Leading, repeated and trailing slashes give no component: "/a//b/" becomes "a" and "b".
std::vector<std::string> PathComponents(std::string_view path) {
    std::vector<std::string> components;
    while (!path.empty()) {
        const auto slash = path.find('/');
        if (slash != 0) {
            components.emplace_back(path.substr(0, slash));
        }
        path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
    }
    return components;
}

FileDescriptor OpenComponentByComponent(const std::string& path, int flags) {
    const std::vector<std::string> components = PathComponents(path);
    const char* const start = path.starts_with('/') ? "/" : ".";
    if (components.empty()) {
        return FileDescriptor(::open(start, flags | O_CLOEXEC));
    }
    FileDescriptor folder(::open(start, O_PATH | O_DIRECTORY | O_CLOEXEC));
    for (std::size_t i = 0; folder && i + 1 < components.size(); ++i) {
        // The assignment swaps, so the temporary takes the previous folder and closes it once
        // openat has used it. A failed step leaves folder empty, which ends the loop.
        folder = FileDescriptor(
            ::openat(folder.Get(), components[i].c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    }
    if (!folder) {
        return folder;
    }
    return FileDescriptor(::openat(folder.Get(), components.back().c_str(), flags | O_CLOEXEC));
}

}  // namespace

FileDescriptor::~FileDescriptor() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

FileDescriptor OpenPath(const std::string& path, int flags) {
    FileDescriptor file(::open(path.c_str(), flags | O_CLOEXEC));
    // Callers such as OpenMatchingFile go on to test errno, so other failures return at once.
    if (file || errno != ENAMETOOLONG) {
        return file;
    }
    return OpenComponentByComponent(path, flags);
}

FileDescriptor OpenForReading(const std::string& path) {
    return OpenPath(path, O_RDONLY | O_NONBLOCK);
}

}  // namespace morvane
