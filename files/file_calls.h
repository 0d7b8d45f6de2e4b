#pragma once

#include <sys/types.h>

#include <cstddef>

// The calls through which a file's bytes reach the disk. Tests put their own in place to see a
// full disk or a failing flush, which no real file system gives on demand.
namespace morvane {

struct FileCalls {
    ssize_t (*write)(int file, const void* bytes, std::size_t count);
    int (*sync)(int file);
};

// The calls in use: the system's own unless a test changed them.
FileCalls& CurrentFileCalls();

}  // namespace morvane
