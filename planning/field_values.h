#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/catalogues.h"
#include "core/disk_array.h"
#include "core/recording_plan.h"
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
// "low", "medium" or "high" in any case, or its position 0-2.
Scene ParseScene(std::string_view field, std::string_view text);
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

// Ends a refusal whose list the estimator's --list prints; a window, which has no --list,
// leaves it out.
inline constexpr std::string_view kListHint = " (see --list)";

// "1 to 25": a range as messages and listings show it.
std::string RangeText(NumericRange range);

}  // namespace morvane
