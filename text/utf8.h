#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace morvane {

// The length in bytes of the well-formed UTF-8 character that starts text, or 0 when none does:
// a stray continuation byte, an overlong form, a surrogate, a value past U+10FFFF, or a character
// the text ends inside.
std::size_t Utf8CharacterLength(std::string_view text);

// The code point of the well-formed UTF-8 character that starts text. Precondition:
// Utf8CharacterLength(text) > 0.
char32_t Utf8CodePoint(std::string_view text);

// The length of the run of printable ASCII characters (space to '~') that starts text: the
// characters most text is made of, which need no decoding.
std::size_t PrintableAsciiRun(std::string_view text);

void AppendUtf8(std::string& text, char32_t codePoint);

// The longest prefix of text of at most maxLength bytes that does not end inside a UTF-8
// character. Bytes that do not form a UTF-8 character are cut anywhere.
std::size_t Utf8CutLength(std::string_view text, std::size_t maxLength);

}  // namespace morvane
