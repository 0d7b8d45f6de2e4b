#pragma once

#include <cstddef>

namespace morvane {

// Asks the system to back the untouched block at data with pages of 2 MB instead of 4 KB where
// it is large enough to hold some: a plan or site of many groups is read into blocks of tens of
// megabytes, which would otherwise fault in 4 KB at a time. Only a hint: where the system
// declines it, nothing changes.
void PreferLargePages(const void* data, std::size_t bytes);

}  // namespace morvane
