#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/recording_plan.h"

// Groups as rows of a spreadsheet: tab-separated text in the plan's columns, as a spreadsheet
// copies and pastes it.
namespace morvane {

// One line per group, fields as GroupFieldText gives them, after the line of column names when
// withHeader.
std::string GroupRowsText(std::span<const CameraGroup> groups, bool withHeader);

// Groups from tab-separated lines: with the plan's header line (its columns in any order and
// case, as a plan's), or without one, the fields then in the plan's column order, and missing
// trailing fields taking their defaults. Throws PlacedError naming source, the line and column.
std::vector<CameraGroup> ParseGroupRows(std::string_view text, const std::string& source);

}  // namespace morvane
