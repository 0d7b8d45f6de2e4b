#pragma once

#include <string_view>

namespace morvane {

// Whether a and b are the same text with ASCII letters in any case, as names and values typed by
// people are matched.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace morvane
