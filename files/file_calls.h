#pragma once

#include <sys/types.h>

#include <cstddef>

// The calls through which a file's bytes reach the disk. Tests put their own in place to see a
// full disk, a failing flush or a file system without unnamed files, which no real file system
// here gives on demand.
namespace morvane {

struct FileCalls {
    ssize_t (*write)(int file, const void* bytes, std::size_t count);
    int (*sync)(int file);
    // Opens a new file without a name in folder, for writing.
    int (*openUnnamed)(int folder);
};

// The calls in use: the system's own unless a test changed them.
FileCalls& CurrentFileCalls();

}  // namespace morvane
