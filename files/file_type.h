#pragma once

#include <sys/types.h>

#include <string>

namespace morvane {

// What a file of this mode is, as refusals name it: "a named pipe", "a folder".
std::string FileTypeName(mode_t mode);

// "it is a named pipe, not a file": why a file of this mode is neither read nor replaced.
std::string NotAFileReason(mode_t mode);

}  // namespace morvane
