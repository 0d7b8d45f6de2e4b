#pragma once

#include <string>
#include <string_view>

#include "core/recording_plan.h"
#include "planning/group_fields.h"

// A group edited one field at a time, as the planner's table does: each field shown as the text a
// site document saves, and set from text with the same rules as a document's.
namespace morvane {

// The text a field of the group is saved as: "PAL", "H.264", "25", "4.5"; empty for a field the
// group does not give (no bitrate, no recorder).
std::string GroupFieldText(const CameraGroup& group, GroupField field);

// The group with field set from text and every other field kept. A standard that changes keeps
// the resolution's row and brings the frame rate into its new range; an empty bitrate or recorder
// removes it. A name must not hold characters that steer a terminal. Throws GroupValueRefusal
// blaming the field's column.
CameraGroup WithGroupField(const CameraGroup& group, GroupField field, std::string_view text);

}  // namespace morvane
