#include "planning/plan_group_list.h"

#include <array>

#include "planning/group_fields.h"

namespace morvane {
namespace {

using TextMember = std::string CameraGroup::*;

// The members of the group's text fields, in the table's order; found once, as every group added
// and made again goes through them.
const std::array<TextMember, kGroupTextCount> kTextMembers = [] {
    std::array<TextMember, kGroupTextCount> members{};
    auto next = members.begin();
    for (const GroupFieldDefinition& definition : GroupFieldDefinitions()) {
        if (definition.textMember) {
            *next++ = definition.textMember;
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
    textStarts_.push_back(static_cast<std::uint32_t>(texts_.size()));
    TextLengths lengths{};
    for (std::size_t i = 0; i < kGroupTextCount; ++i) {
        const TextMember member = kTextMembers[i];
        const std::string_view text = member == &CameraGroup::name ? name : group.*member;
        lengths[i] = static_cast<std::uint32_t>(text.size());
        if (!text.empty()) {
            texts_ += text;
        }
    }
    // The lengths are read whole after the settings, once their writes are done.
    settings_.Add(group);
    textLengths_.Add(lengths);
}

void PlanGroupList::Reserve(std::size_t groups, std::size_t textBytes) {
    settings_.Reserve(groups);
    textLengths_.Reserve(groups);
    textStarts_.reserve(groups);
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
    TextLengths lengths;
    textLengths_.CopyTo(index, lengths);
    const char* start = texts_.data() + textStarts_[index];
    for (std::size_t i = 0; i < kGroupTextCount; ++i) {
        // Most of a plan's texts but its names are empty, and clearing costs no call.
        std::string& text = group.*kTextMembers[i];
        if (lengths[i] == 0) {
            text.clear();
        } else {
            text.assign(start, lengths[i]);
        }
        start += lengths[i];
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
