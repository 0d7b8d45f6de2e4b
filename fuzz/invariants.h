#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace morvane::fuzz {

// Each check prints what went wrong and aborts, so libFuzzer keeps the input that showed it.

[[noreturn]] void Fail(std::string_view what, std::string_view detail);

// result is full cut for a buffer of bufferSize bytes: at most bufferSize - 1 bytes, a prefix of
// full, all of full when it fits, never ending inside a valid UTF-8 character, and keeping every
// valid character that fits. Bytes that form no valid character may be cut anywhere.
void CheckCut(std::string_view result, std::string_view full, std::size_t bufferSize,
              std::string_view what);

// The same, except that an empty cut may have been replaced by fallback.
void CheckCutOrFallback(std::string_view result, std::string_view full, std::size_t bufferSize,
                        std::string_view fallback, std::string_view what);

// Whether text is well-formed UTF-8 throughout, by this file's own reading of the rules.
bool IsValidUtf8(std::string_view text);

// Whether text holds a character that could steer a terminal, by the bytes, apart from the readers'
// own decoding: a C0 control, DEL, a C1 control (C2 80 to C2 9F), or U+202A to U+202E (E2 80 AA to
// AE) and U+2066 to U+2069 (E2 81 A6 to A9).
bool HoldsTerminalControl(std::string_view text);

void CheckNoLineBreak(std::string_view result, std::string_view what);

void CheckEqual(std::string_view actual, std::string_view expected, std::string_view what);

// Bytes in a form that survives a terminal: printable ASCII as it is, the rest as \xNN.
std::string Shown(std::string_view bytes);

}  // namespace morvane::fuzz
