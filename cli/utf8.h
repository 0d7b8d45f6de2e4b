#pragma once

#include <cstddef>
#include <string_view>

namespace morvane {

// The length in bytes of the well-formed UTF-8 character that starts text, or 0 when none does:
// overlong forms, surrogates and values past U+10FFFF are not well-formed.
std::size_t Utf8CharacterLength(std::string_view text);

}  // namespace morvane
