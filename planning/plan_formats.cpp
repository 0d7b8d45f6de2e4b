/*
 * Words the refusal of a name's character, and bounds and estimates a plan's number of groups.
 */
#include "planning/plan_formats.h"

#include <algorithm>

namespace morvane {

std::string NameCharacterRefusal(std::string_view field, char32_t codePoint) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string code;  // all the refused characters lie below U+10000
    // Highest digit first, zeros kept: 0x1B gives 001B.
    for (int shift = 12; shift >= 0; shift -= 4) {
        code += kHex[(codePoint >> shift) & 0xF];
    }
    // Refused control characters end at U+009F and bidirectional ones start at U+202A, so 0x100
    // parts them.
    const bool control = codePoint < 0x100;
    return std::string(field) + ": the " +
           std::string(control ? "control character" : "bidirectional formatting character") +
           " U+" + code + " is not accepted; " + std::string(kNameRule);
}

void CheckRoomForGroup(std::size_t groups, TextPosition position) {
    // With 999,999 groups read, one more still passes.
    if (groups >= kMaxPlanGroups) {
        throw PlanSyntaxError(position, "too many camera groups: a plan may have at most " +
                                            std::to_string(kMaxPlanGroups));
    }
}

std::size_t GroupsAtMost(std::string_view text, std::size_t leastGroupBytes) {
    // The 1 covers a last line without its end: "8" gives 1 / 2 + 1 = 1.
    return std::min(text.size() / leastGroupBytes + 1, kMaxPlanGroups);
}

}  // namespace morvane
