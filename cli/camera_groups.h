#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "recording_plan.h"

namespace morvane {

// A value for one option of a camera group, and whom to blame when it is refused: the option
// ("--fps") or a plan's column ("fps") and where that stands ("site.csv:3:14: ").
struct FieldValue {
    std::string field;
    std::string text;
    std::string location = {};
};

// The value of an option such as "--fps" for the group being read.
using GroupValues = std::function<FieldValue(std::string_view option)>;

// The group's cameras, selection and schedule, each checked against its list; the name and the
// duration are left to the caller. Throws UsageError naming the field and its location.
CameraGroup ParseCameraGroup(const GroupValues& valueOf);

}  // namespace morvane
