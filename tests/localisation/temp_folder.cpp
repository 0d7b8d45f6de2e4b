/*
 * Creates temporary folders for tests and removes them again, including a chain too deep to be
 * named by one path. TempFolder works with ordinary paths, while DeepFolder keeps a descriptor
 * open for each level and does every step relative to one of them. A DeepFolder lies inside a
 * TempFolder, which has to outlive it.
 */
#include "temp_folder.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace morvane::testing {
namespace {

// With its slash each level adds 201 characters, and the name stays under the usual limit of 255
// bytes for one name.
const std::string kDeepFolderName(200, 'd');

}  // namespace

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "morvane-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so pattern then holds the real name.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = pattern + "/";
}

TempFolder::~TempFolder() {
    // The overload with an error code reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Write(const std::string& name, std::string_view bytes) const {
    const std::string path = path_ + name;
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        throw std::runtime_error("cannot write " + path);
    }
    return path;
}

DeepFolder::DeepFolder(const TempFolder& base) : path_(base.Path()) {
    folders_.push_back(::open(path_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    // With a base path of 20 characters and a PATH_MAX of 4096, 20 levels give 4040, so one more
    // is added and the path ends at 4241.
    while (folders_.back() >= 0 && path_.size() <= PATH_MAX) {
        ::mkdirat(folders_.back(), kDeepFolderName.c_str(), 0700);
        folders_.push_back(
            ::openat(folders_.back(), kDeepFolderName.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        path_ += kDeepFolderName + "/";
    }
    if (folders_.back() < 0) {
        throw std::runtime_error("cannot create a deep folder in " + base.Path());
    }
}

// The base folder's removal cannot reach this far down: take the chain apart from the bottom.
DeepFolder::~DeepFolder() {
    for (const std::string& file : files_) {
        ::unlinkat(folders_.back(), file.c_str(), 0);
    }
    // A folder can be removed only when empty and only through its parent's descriptor, so the
    // parent is closed a round later. Level 0 belongs to the TempFolder and is merely closed.
    for (std::size_t level = folders_.size() - 1; level > 0; --level) {
        ::close(folders_[level]);
        ::unlinkat(folders_[level - 1], kDeepFolderName.c_str(), AT_REMOVEDIR);
    }
    ::close(folders_.front());
}

std::string DeepFolder::Write(const std::string& name, std::string_view bytes, int mode) {
    const int file =
        ::openat(Descriptor(), name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    const bool written = file >= 0 && ::write(file, bytes.data(), bytes.size()) ==
                                          static_cast<ssize_t>(bytes.size());
    if (file >= 0) {
        ::close(file);
    }
    if (!written) {
        throw std::runtime_error("cannot write " + name + " in a deep folder");
    }
    files_.push_back(name);
    return path_ + name;
}

}  // namespace morvane::testing
