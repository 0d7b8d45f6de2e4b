#pragma once

#include <string>
#include <string_view>

#include "catalogues.h"

// Turns option values into list indices. Each throws UsageError naming the option, the value and
// what would have been accepted.
namespace morvane {

int ParseStandard(const std::string& text);
int ParseCodec(const std::string& text);
// A row 0-31, a label of the chosen standard, or the name before the label's parenthesis.
int ParseResolution(const std::string& text, int standard);
// A grade name in any case, or its index 0-5.
int ParseQuality(const std::string& text);
// A whole number inside the range; returns its index in the list. The list name, when given, ends
// the message (" for NTSC").
int ParseListValue(const std::string& option, const std::string& text, NumericRange range,
                   std::string_view listName = {});

// "Worst" for "Velnor.Worst": the grade's name without its language-key prefix.
std::string_view QualityName(int quality);

}  // namespace morvane
