#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace morvane {

// Whether a character can change how a terminal shows what follows it: a C0 or C1 control
// character, DEL, or a bidirectional embedding, override or isolate (U+202A to U+202E, U+2066 to
// U+2069), whose direction runs on past the text that holds it. The marks U+200E, U+200F and
// U+061C are not among them: they act as one letter of their direction would.
bool IsTerminalControl(char32_t codePoint);

// The byte offset of the first such character in UTF-8 text; none when there is none. Bytes that
// are not part of a UTF-8 character are passed over.
std::optional<std::size_t> FindTerminalControl(std::string_view text);

}  // namespace morvane
