#pragma once

#include <string>

#include "localisation/file_descriptor.h"

namespace morvane {

// Files copied from a case-insensitive file system may differ in case from the names the program
// builds. Opens path for reading when a file of that name exists, else the one regular file in
// the same folder whose name matches it ignoring ASCII case; empty when neither exists.
FileDescriptor OpenMatchingFile(const std::string& path);

}  // namespace morvane
