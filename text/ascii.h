#pragma once

#include <string_view>

namespace morvane {

// Whether texts of the same length hold the same text with ASCII letters in any case.
bool SameLettersIgnoringCase(std::string_view a, std::string_view b);

// Whether a and b are the same text with ASCII letters in any case, as names and values typed by
// people are matched. Inline, as most texts compared differ in length: lists are searched so.
inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && SameLettersIgnoringCase(a, b);
}

}  // namespace morvane
