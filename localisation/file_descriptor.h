#pragma once

#include <string>
#include <utility>

namespace morvane {

// An open file, closed when it goes out of scope. Empty when the open failed.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept
        : descriptor_(std::exchange(other.descriptor_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }

    int Get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
};

// Opens path with the flags of open(2), also when the path is longer than the system's path
// limit: the folders on the way are then opened one after the other. On failure errno tells why.
FileDescriptor OpenPath(const std::string& path, int flags);

// Opens a file for reading. Opening never waits, not even for a pipe without a writer.
FileDescriptor OpenForReading(const std::string& path);

}  // namespace morvane
