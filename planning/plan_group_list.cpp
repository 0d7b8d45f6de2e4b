#include "planning/plan_group_list.h"

#include <span>

#include "planning/group_fields.h"

namespace morvane {
namespace {

// The members of the group's text fields, in the table's order.
std::span<std::string CameraGroup::*const> TextMembers() {
    static const std::vector<std::string CameraGroup::*> members = [] {
        std::vector<std::string CameraGroup::*> found;
        for (const GroupFieldDefinition& definition : GroupFieldDefinitions()) {
            if (definition.textMember) {
                found.push_back(definition.textMember);
            }
        }
        return found;
    }();
    return members;
}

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
    settings_.push_back(group);
    for (std::string CameraGroup::*const member : TextMembers()) {
        texts_ += member == &CameraGroup::name ? name : std::string_view(group.*member);
        textEnds_.push_back(static_cast<std::uint32_t>(texts_.size()));
    }
}

void PlanGroupList::Reserve(std::size_t groups, std::size_t textBytes) {
    settings_.reserve(groups);
    textEnds_.reserve(groups * TextMembers().size());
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
    static_cast<GroupSettings&>(group) = settings_[index];
    SetDurationOf(group.selection, duration_);
    const std::span<std::string CameraGroup::*const> members = TextMembers();
    const std::uint32_t* end = textEnds_.data() + index * members.size();
    std::uint32_t start = index == 0 ? 0 : end[-1];
    for (std::string CameraGroup::*const member : members) {
        (group.*member).assign(texts_, start, *end - start);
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
