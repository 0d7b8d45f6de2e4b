#pragma once

#include <cstddef>
#include <string_view>

namespace morvane {

// The columns a terminal gives a character, as the Unicode data of utf8proc has them: 2 for East
// Asian wide and fullwidth characters and emoji, 0 for combining marks, zero-width and control
// characters, 1 for the rest.
int CharacterWidth(char32_t codePoint);

// The columns UTF-8 text takes; a byte that is not part of a UTF-8 character counts one.
std::size_t DisplayWidth(std::string_view text);

// The length in bytes of the longest prefix of text that takes at most maxWidth columns; the
// zero-width marks after its last character stay with it.
std::size_t DisplayPrefixLength(std::string_view text, std::size_t maxWidth);

}  // namespace morvane
