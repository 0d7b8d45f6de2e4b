#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "planning/plan_file.h"

// What the CSV and JSON readers of a plan share. The text they get is valid UTF-8 without a byte
// order mark and has something in it besides white space.
namespace morvane {

// A header that shows the form of a CSV plan.
inline constexpr std::string_view kExampleHeader = "name,cameras,resolution,fps";
inline constexpr std::string_view kEmptyPlanMessage =
    "the plan is empty; expected a CSV header line such as name,cameras,resolution,fps and one "
    "line per camera group, or a JSON array of camera groups such as [{\"cameras\": 8}]";
inline constexpr std::string_view kNeedsCameras = "every camera group needs its number of cameras";

// What a name may hold, as refusals say it.
inline constexpr std::string_view kNameRule =
    "a name is text without control characters (U+0000 to U+001F, U+007F to U+009F) or "
    "bidirectional embeddings, overrides and isolates (U+202A to U+202E, U+2066 to U+2069)";

// Refuses a character in a group's name that could steer a terminal (see IsTerminalControl): the
// message, naming it and saying what a name may hold.
std::string NameCharacterRefusal(std::string_view field, char32_t codePoint);

// Throws once groups have been read already, kMaxPlanGroups of them, before the next one at
// position.
void CheckRoomForGroup(std::size_t groups, TextPosition position);
// The same, asking positionOf() for the position only when it throws.
template <typename PositionOf>
void CheckRoomForGroupAt(std::size_t groups, PositionOf positionOf) {
    if (groups >= kMaxPlanGroups) {
        CheckRoomForGroup(groups, positionOf());
    }
}

// Room for the groups of a plan or site, so that none moves as they come: the text's size over
// the fewest bytes a group takes in it. Working it out reads nothing, and room that groups leave
// untouched costs no memory.
std::size_t GroupsAtMost(std::string_view text, std::size_t leastGroupBytes);
// A plan's group takes a digit and a line end at the least.
inline constexpr std::size_t kLeastPlanGroupBytes = 2;

void ParseCsvPlan(std::string_view text, const PlanRecordSink& sink);
void ParseJsonPlan(std::string_view text, const PlanRecordSink& sink);

}  // namespace morvane
