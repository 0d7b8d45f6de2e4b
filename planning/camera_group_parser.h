#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/recording_plan.h"
#include "planning/group_fields.h"
#include "planning/input_error.h"

namespace morvane {

// One value of a group as written, and whom a refusal blames: an option ("--fps"), a plan's
// column ("fps") or a document's path ("groups[3].fps"). Both are the caller's, kept while the
// group is parsed.
struct FieldText {
    std::string_view text;
    std::string_view blame;
};

// The values a group is given; a field without one takes the field's default.
using GroupTexts = PerGroupField<std::optional<FieldText>>;

// A refused value of a group, with its field, so that a file can tell where it stands.
class GroupValueRefusal : public ValueRefusal {
public:
    GroupValueRefusal(GroupField field, const ValueRefusal& refusal);
    GroupField Group() const { return field_; }

private:
    GroupField field_;
};

// The group's cameras, selection, schedule, rates and recorder, each checked against its list; the
// name is taken as it is and the duration is left to the caller. Throws GroupValueRefusal.
CameraGroup ParseCameraGroup(const GroupTexts& texts);

}  // namespace morvane
