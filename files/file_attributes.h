#pragma once

#include <sys/stat.h>

#include <string>

namespace morvane {

// Gives the new file open at file what the file at path was: its owner and group, its extended
// attributes (access control lists among them) and its mode, described by status. An empty text,
// or why one of them could not be kept.
std::string KeepAttributes(const std::string& path, const struct stat& status, int file);

}  // namespace morvane
