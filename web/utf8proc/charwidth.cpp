/*
 * Finds a code point's column width by binary search over a generated range table.
 */
#include <algorithm>
#include <iterator>

#include "utf8proc.h"

namespace {

struct WidthRange {
    utf8proc_int32_t first;
    utf8proc_int32_t last;
    int width;
};

// Every code point outside these ranges is 1 column wide.
constexpr WidthRange kWidthRanges[] = {
#include "utf8proc_width_ranges.inc"
};

}  // namespace

int utf8proc_charwidth(utf8proc_int32_t codepoint) {
    // Needs ranges ascending and disjoint; finds the first whose last is not below codepoint.
    const auto found = std::lower_bound(
        std::begin(kWidthRanges), std::end(kWidthRanges), codepoint,
        [](const WidthRange& range, utf8proc_int32_t value) { return range.last < value; });
    // That range may start past codepoint, which then lies in a gap and gets 1.
    return found != std::end(kWidthRanges) && found->first <= codepoint ? found->width : 1;
}
