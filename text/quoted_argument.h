#pragma once

#include <string>
#include <string_view>

namespace morvane {

// How much of an argument a message shows, in characters.
inline constexpr std::size_t kShownCharacters = 40;

// An argument as a message may show it: in single quotes, with control characters, backslashes and
// bytes that are not UTF-8 escaped ("\n", "\x1b"), and cut after kShownCharacters characters
// with "...", so that whatever was typed or pasted prints as one harmless line.
std::string QuotedArgument(std::string_view text);

// The same escapes, without quotes or cut: for names a report shows, such as a plan's groups.
std::string PrintableText(std::string_view text);

}  // namespace morvane
