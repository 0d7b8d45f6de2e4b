#include "files/large_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace morvane {

void PreferLargePages(const void* data, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
    // Only whole large pages inside the block are asked for, so that none reaches a neighbour's.
    constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t end = (start + bytes) & ~(kLargePage - 1);
    if (first < end) {
        madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
    }
#else
    static_cast<void>(data);
    static_cast<void>(bytes);
#endif
}

}  // namespace morvane
