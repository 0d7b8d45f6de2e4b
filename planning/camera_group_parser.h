#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/catalogues.h"
#include "core/recording_plan.h"
#include "planning/group_fields.h"
#include "planning/input_error.h"
#include "planning/plan_file.h"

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

// Refuses a group's name that is too long for a site (see kMaxNameCharacters), blaming blame.
// Throws GroupValueRefusal.
void CheckGroupName(std::string_view blame, std::string_view name);

// The group's name, cameras, selection, schedule, rates and recorder, each checked against its
// list or its limit; the duration is left to the caller. Throws GroupValueRefusal.
CameraGroup ParseCameraGroup(const GroupTexts& texts);

// Parses the groups of a plan as ParseCameraGroup does, each cell blamed on its column and each
// cell left out given its default. A plan takes the same defaults in every group, so they are
// parsed once for each standard, which some fields' lists depend on, and what each gave, or its
// refusal, is kept for the groups that take it.
class PlanGroupParser {
public:
    explicit PlanGroupParser(const GroupTexts& defaults);

    // The group of a plan's record but for its name, which is left empty for the caller.
    // Throws GroupValueRefusal.
    CameraGroup Parse(const PerGroupField<std::optional<PlanCell>>& cells);

private:
    // A group of every field's default, but those refused, whose refusals are kept.
    struct Defaults {
        CameraGroup group;
        PerGroupField<std::optional<GroupValueRefusal>> refusals;
    };
    const Defaults& DefaultsFor(int standard);

    GroupTexts texts_;
    std::array<std::optional<Defaults>, kStandardCount> defaults_;
};

}  // namespace morvane
