#pragma once

#include <string>
#include <string_view>

namespace morvane {

// An argument as a message may show it: in single quotes, with control characters, backslashes and
// bytes that are not UTF-8 escaped ("\n", "\x1b"), and cut after kShownCharacters characters
// with "...", so that whatever was typed or pasted prints as one harmless line.
inline constexpr std::size_t kShownCharacters = 40;
std::string QuotedArgument(std::string_view text);

}  // namespace morvane
