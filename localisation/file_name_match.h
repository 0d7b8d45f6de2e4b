#pragma once

#include <string>

namespace morvane {

// Files copied from a case-insensitive file system may differ in case from the names the program
// builds. Returns path when it exists, else the one regular file in the same folder whose name
// matches it ignoring ASCII case, else path unchanged.
std::string MatchFileName(const std::string& path);

}  // namespace morvane
