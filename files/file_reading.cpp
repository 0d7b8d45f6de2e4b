#include "files/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "files/descriptor.h"
#include "files/large_pages.h"

namespace morvane {
namespace {

constexpr std::size_t kFirstPiece = std::size_t{1} << 16;

FileContent Unreadable(int error) {
    FileContent content;
    content.outcome = FileContent::Outcome::Unreadable;
    content.error = error;
    return content;
}

FileContent TooLarge() {
    FileContent content;
    content.outcome = FileContent::Outcome::TooLarge;
    return content;
}

// Reads into bytes from size on until it is full or the file ends; the new size, or -1 with errno.
ssize_t ReadInto(int file, std::string& bytes, std::size_t size) {
    while (size < bytes.size()) {
        const ssize_t got = ::read(file, bytes.data() + size, bytes.size() - size);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return -1;
        }
        if (got == 0) {
            break;
        }
        size += static_cast<std::size_t>(got);
    }
    return static_cast<ssize_t>(size);
}

}  // namespace

FileContent ReadDescriptorContent(int file, std::size_t bound) {
    // A file is read straight into a string of its size, with a byte to spare that tells its end;
    // pipes and files that grow tell their size only as they are read, and the string grows.
    std::size_t room = kFirstPiece;
    struct stat status {};
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
        if (static_cast<std::uintmax_t>(status.st_size) > bound) {
            return TooLarge();
        }
        room = static_cast<std::size_t>(status.st_size) + 1;
    }
    FileContent content;
    content.bytes.reserve(room);
    PreferLargePages(content.bytes.data(), room);
    content.bytes.resize(room);
    std::size_t size = 0;
    while (true) {
        const ssize_t read = ReadInto(file, content.bytes, size);
        if (read < 0) {
            return Unreadable(errno);
        }
        size = static_cast<std::size_t>(read);
        if (size < content.bytes.size()) {
            content.bytes.resize(size);
            return content;
        }
        if (size > bound) {
            return TooLarge();
        }
        content.bytes.resize(std::min(std::max(2 * size, kFirstPiece), bound + 1));
    }
}

FileContent ReadFileContent(const std::string& path, std::size_t bound, FileSources sources) {
    const int flags = sources == FileSources::RegularFilesOnly ? O_NONBLOCK : 0;
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC | flags));
    if (file.Get() < 0) {
        return Unreadable(errno);
    }
    if (sources == FileSources::RegularFilesOnly) {
        struct stat status {};
        if (::fstat(file.Get(), &status) != 0) {
            return Unreadable(errno);
        }
        if (S_ISDIR(status.st_mode)) {
            return Unreadable(EISDIR);
        }
        if (!S_ISREG(status.st_mode)) {
            FileContent content;
            content.outcome = FileContent::Outcome::NotAFile;
            content.mode = status.st_mode;
            return content;
        }
    }
    return ReadDescriptorContent(file.Get(), bound);
}

}  // namespace morvane
