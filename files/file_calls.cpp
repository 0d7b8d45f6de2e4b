/*
 * Keeps one table of file calls, shared and changeable process-wide.
 */
#include "files/file_calls.h"

#include <fcntl.h>
#include <unistd.h>

namespace morvane {

namespace {

int OpenUnnamed(int folder) {
    // O_TMPFILE wants a directory, so "." names folder itself.
    return ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

}  // namespace

FileCalls& CurrentFileCalls() {
    static FileCalls calls{::write, ::fsync, OpenUnnamed};
    return calls;
}

}  // namespace morvane
