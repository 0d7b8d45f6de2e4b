#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/recording_plan.h"
#include "planning/camera_group_parser.h"
#include "planning/plan_group_list.h"

namespace morvane {

// The camera groups of a plan file ("-": standard input). A column the plan leaves out, or a cell
// left empty, takes the value defaults gives for its field (an option's, blamed on the option).
// Throws PlacedError naming the file, the line and column, and what is accepted there.
std::vector<CameraGroup> ReadPlanGroups(const std::string& path, const GroupTexts& defaults);

// The same for a plan's text already read; path names it in messages.
std::vector<CameraGroup> ParsePlanGroups(std::string_view content, const std::string& path,
                                         const GroupTexts& defaults);

// The same as ReadPlanGroups, held in a few bytes a group for the reports of a large plan.
PlanGroupList ReadPlanGroupList(const std::string& path, const GroupTexts& defaults);

}  // namespace morvane
