/*
 * Replaces a file by way of a temporary one with a unique name in the same directory. After
 * mkstemp each step runs only while none before it has failed; the first errno is kept, returned
 * and makes the temporary file go.
 */
#include "cli/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

namespace morvane {
namespace {

// The permissions a new file gets, or those of the file it replaces.
mode_t ModeFor(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) {
        return status.st_mode & 07777;
    }
    // umask can only be read by setting it, hence the pair of calls. With a mask of 022 a new file
    // gets 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

int WriteAll(int file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(file, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        // write may take fewer bytes than asked, so the rest goes round again.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

}  // namespace

int ReplaceFile(const std::string& given, std::string_view text) {
    // A link is followed, so that the file it names is replaced, not the link.
    std::error_code error;
    const bool link =
        std::filesystem::symlink_status(given, error).type() == std::filesystem::file_type::symlink;
    const std::filesystem::path followed =
        link ? std::filesystem::canonical(given, error) : std::filesystem::path(given);
    // canonical fails on a link that leads nowhere; that error is returned before anything is
    // created.
    if (link && error) {
        return error.value();
    }
    const std::string path = followed.string();
    // mkstemp writes the chosen name over the X's, so it needs a writable buffer ending in a null.
    std::vector<char> temporary(path.begin(), path.end());
    const std::string_view suffix = ".tmp-XXXXXX";
    temporary.insert(temporary.end(), suffix.begin(), suffix.end());
    temporary.push_back('\0');
    const int file = ::mkstemp(temporary.data());
    if (file < 0) {
        return errno;
    }
    // mkstemp creates the file for its owner alone, so the mode has to be set.
    int failure = ::fchmod(file, ModeFor(path)) == 0 ? WriteAll(file, text) : errno;
    // The data must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    if (failure == 0 && ::fsync(file) != 0) {
        failure = errno;
    }
    if (::close(file) != 0 && failure == 0) {
        failure = errno;
    }
    if (failure == 0 && std::rename(temporary.data(), path.c_str()) != 0) {
        failure = errno;
    }
    if (failure != 0) {
        ::unlink(temporary.data());
    }
    return failure;
}

}  // namespace morvane
