#include "planning/plan_group_list.h"

#include "planning/group_fields.h"

namespace morvane {
namespace {

using TextMember = std::string CameraGroup::*;

// The members of the group's text fields, in the table's order; found once, as every group added
// and made again goes through them.
const std::vector<TextMember> kTextMembers = [] {
    std::vector<TextMember> members;
    for (const GroupFieldDefinition& definition : GroupFieldDefinitions()) {
        if (definition.textMember) {
            members.push_back(definition.textMember);
        }
    }
    return members;
}();

void SetDurationOf(EstimateSelection& selection, const EstimateSelection& duration) {
    selection.years = duration.years;
    selection.months = duration.months;
    selection.days = duration.days;
    selection.hours = duration.hours;
    selection.minutes = duration.minutes;
}

}  // namespace

void PlanGroupList::Add(const CameraGroup& group) {
    Add(group, group.name);
}

void PlanGroupList::Add(const CameraGroup& group, std::string_view name) {
    settings_.Add(group);
    for (const TextMember member : kTextMembers) {
        texts_ += member == &CameraGroup::name ? name : std::string_view(group.*member);
        textEnds_.push_back(static_cast<std::uint32_t>(texts_.size()));
    }
}

void PlanGroupList::Reserve(std::size_t groups, std::size_t textBytes) {
    settings_.Reserve(groups);
    textEnds_.reserve(groups * kTextMembers.size());
    texts_.reserve(textBytes);
}

void PlanGroupList::SetDuration(const EstimateSelection& duration) {
    duration_ = duration;
}

CameraGroup PlanGroupList::operator[](std::size_t index) const {
    CameraGroup group;
    Unpack(index, group);
    return group;
}

void PlanGroupList::Unpack(std::size_t index, CameraGroup& group) const {
    settings_.CopyTo(index, group);
    SetDurationOf(group.selection, duration_);
    const std::uint32_t* end = textEnds_.data() + index * kTextMembers.size();
    std::uint32_t start = index == 0 ? 0 : end[-1];
    for (const TextMember member : kTextMembers) {
        (group.*member).assign(texts_.data() + start, *end - start);
        start = *end++;
    }
}

std::vector<CameraGroup> PlanGroupList::Unpacked() const {
    std::vector<CameraGroup> groups;
    groups.reserve(size());
    for (const CameraGroup& group : *this) {
        groups.push_back(group);
    }
    return groups;
}

}  // namespace morvane
