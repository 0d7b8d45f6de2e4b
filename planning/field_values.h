#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/catalogues.h"
#include "core/disk_array.h"
#include "planning/input_error.h"
#include "text/ascii.h"

// Turns values as people write them into list indices and numbers. Each throws ValueRefusal naming
// the field (an option such as "--fps", a plan's column or a document's path), the value and what
// would have been accepted.
namespace morvane {

int ParseStandard(std::string_view field, std::string_view text);
int ParseCodec(std::string_view field, std::string_view text);
// A row 0-31, a label of the chosen standard, or the name before the label's parenthesis.
int ParseResolution(std::string_view field, std::string_view text, int standard);
// A grade name in any case, or its index 0-5.
int ParseQuality(std::string_view field, std::string_view text);
// A whole number inside the range; returns its index in the list. The list name, when given, ends
// the message (" for NTSC").
int ParseListValue(std::string_view field, std::string_view text, NumericRange range,
                   std::string_view listName = {});
// A whole number inside the range, itself.
int ParseWholeNumber(std::string_view field, std::string_view text, NumericRange range);
// A percentage inside the range, with or without its "%".
int ParsePercent(std::string_view field, std::string_view text, NumericRange range);

// ParseWholeNumber or ParsePercent held to a range, called as parse(field, text).
inline auto InRange(int (*parse)(std::string_view, std::string_view, NumericRange),
                    NumericRange range) {
    return [parse, range](std::string_view field, std::string_view text) {
        return parse(field, text, range);
    };
}
// 0, 1, 5, 6 or 10.
RaidLevel ParseRaidLevel(std::string_view field, std::string_view text);
// Mbit/s with up to three decimals, such as "4.5", as whole kbit/s of 1000 bits within 1 and
// maxKbps.
std::uint64_t ParseMegabits(std::string_view field, std::string_view text, std::uint64_t maxKbps);

// The form nearly every number of a plan takes, read inline: one to nine decimal digits and
// nothing else, inside the range. For any other text it gives -1, and the parsers above read the
// text, accepting what they accept and refusing with their messages.
inline int QuickNumber(std::string_view text, NumericRange range) {
    if (text.empty() || text.size() > 9) {
        return -1;
    }
    int value = 0;
    for (const char c : text) {
        const unsigned digit = static_cast<unsigned char>(c) - unsigned{'0'};
        if (digit > 9) {
            return -1;
        }
        value = value * 10 + static_cast<int>(digit);
    }
    return range.Contains(value) ? value : -1;
}

// The names of the lists taken by name, written as the lists write them, each with what the
// field's parser above gives for it.
struct WrittenNames {
    ShortTextMap standards;
    ShortTextMap codecs;
    ShortTextMap qualities;
    std::array<ShortTextMap, kStandardCount> resolutions;  // labels, and names before parentheses
};
const WrittenNames& ListNamesAsWritten();

// Ends a refusal whose list the estimator's --list prints; a window, which has no --list,
// leaves it out.
inline constexpr std::string_view kListHint = " (see --list)";

// "1 to 25": a range as messages and listings show it.
std::string RangeText(NumericRange range);

}  // namespace morvane
