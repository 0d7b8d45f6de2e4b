#pragma once

#include <unistd.h>

#include <cerrno>

namespace morvane {

// An open file descriptor, closed at the end of its scope.
class Descriptor {
public:
    explicit Descriptor(int file) : file_(file) {}
    ~Descriptor() {
        if (file_ >= 0) {
            ::close(file_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return file_; }
    bool IsOpen() const { return file_ >= 0; }
    // Takes file in place of the one held, which must be closed.
    void Reset(int file) { file_ = file; }
    // Closes it now; 0, or the error close gave, which for a file written is a write that failed.
    int Close() {
        const int result = ::close(file_);
        file_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int file_;
};

}  // namespace morvane
