#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvane::fuzz {

// The reading rules for settings and language files, written down a second time from the rules
// alone and as plainly as possible, so the reader can be checked against them. The model works
// on text already decoded to UTF-8 and gives the whole value, before any cut to a buffer.
std::string ModelProfileString(std::string_view text, std::string_view section,
                               std::string_view key, std::string_view defaultValue);

// The text the reading rules see in a file's bytes, when the model can say it without decoding
// UTF-16: the bytes themselves, less a leading UTF-8 byte-order mark. Nothing for a file that
// starts with a UTF-16 byte-order mark.
std::optional<std::string> TextOfBytes(std::string_view bytes);

}  // namespace morvane::fuzz
