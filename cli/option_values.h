#pragma once

#include <string>
#include <string_view>

#include "core/catalogues.h"
#include "core/disk_array.h"
#include "text/ascii.h"

// Turns option values into list indices. Each throws UsageError naming the field (an option such
// as "--fps", or a plan's column), the value and what would have been accepted.
namespace morvane {

// Throws the message every refused value gets: "--fps: '26' is not accepted; expected ...".
[[noreturn]] void RefuseValue(std::string_view field, std::string_view value,
                              std::string_view accepted);

int ParseStandard(std::string_view field, const std::string& text);
int ParseCodec(std::string_view field, const std::string& text);
// A row 0-31, a label of the chosen standard, or the name before the label's parenthesis.
int ParseResolution(std::string_view field, const std::string& text, int standard);
// A grade name in any case, or its index 0-5.
int ParseQuality(std::string_view field, const std::string& text);
// A whole number inside the range; returns its index in the list. The list name, when given, ends
// the message (" for NTSC").
int ParseListValue(std::string_view field, const std::string& text, NumericRange range,
                   std::string_view listName = {});
// A whole number inside the range, itself.
int ParseWholeNumber(std::string_view field, const std::string& text, NumericRange range);
// A percentage inside the range, with or without its "%".
int ParsePercent(std::string_view field, const std::string& text, NumericRange range);
// 0, 1, 5, 6 or 10.
RaidLevel ParseRaidLevel(std::string_view field, const std::string& text);

// "1 to 25": a range as messages and listings show it.
std::string RangeText(NumericRange range);

// "Worst" for "Velnor.Worst": the grade's name without its language-key prefix.
std::string_view QualityName(int quality);

}  // namespace morvane
