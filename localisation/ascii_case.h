#pragma once

#include <algorithm>
#include <string_view>

namespace morvane {

// Names in settings files and file names compare like this: ASCII letters without regard to
// case, every other byte exactly.
inline bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace morvane
