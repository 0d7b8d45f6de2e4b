/*
 * Words for a file's type come from the type bits of its mode alone, permissions playing no part.
 */
#include "files/file_type.h"

#include <sys/stat.h>

namespace morvane {

std::string FileTypeName(mode_t mode) {
    if (S_ISFIFO(mode)) {
        return "a named pipe";
    }
    if (S_ISCHR(mode)) {
        return "a character device";
    }
    if (S_ISBLK(mode)) {
        return "a block device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    return S_ISREG(mode) ? "a file" : "a special file";
}

// Call it only once S_ISREG has failed: a regular file would give "it is a file, not a file".
std::string NotAFileReason(mode_t mode) {
    return "it is " + FileTypeName(mode) + ", not a file";
}

}  // namespace morvane
