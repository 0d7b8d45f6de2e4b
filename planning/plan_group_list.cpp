#include "planning/plan_group_list.h"
namespace morvane {

void PlanGroupList::Add(const CameraGroup& group) {
    Add(group, group.name);
}

void PlanGroupList::Add(const CameraGroup& group, std::string_view name) {
    const EstimateSelection& selection = group.selection;
    const auto small = [](int value) { return static_cast<std::uint8_t>(value); };
    groups_.push_back({
        .nameOffset = static_cast<std::uint32_t>(names_.size()),
        .nameLength = static_cast<std::uint32_t>(name.size()),
        .cameras = static_cast<std::uint32_t>(group.cameras),
        .customKbps = static_cast<std::uint32_t>(group.customKbps.value_or(0)),
        .audioKbps = static_cast<std::uint16_t>(group.audioKbps),
        .standard = small(selection.standard),
        .codec = small(selection.codec),
        .resolution = small(selection.resolution),
        .quality = small(selection.quality),
        .fps = small(selection.fps),
        .gap = small(selection.gap),
        .hoursPerDay = small(group.schedule.hoursPerDay),
        .motionPercent = small(group.schedule.motionPercent),
        .scene = small(static_cast<int>(group.scene)),
        .nightHours = small(group.nightHours),
        .nightFactorPercent = static_cast<std::uint16_t>(group.nightFactorPercent),
        .keepDays = static_cast<std::uint16_t>(group.keepDays.value_or(0)),
        .streamOfLength = static_cast<std::uint32_t>(group.streamOf.size()),
    });
    names_ += name;
    names_ += group.streamOf;
}

void PlanGroupList::Reserve(std::size_t groups, std::size_t nameBytes) {
    groups_.reserve(groups);
    names_.reserve(nameBytes);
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
    const Packed& packed = groups_[index];
    group.name.assign(names_, packed.nameOffset, packed.nameLength);
    group.selection = duration_;
    group.selection.standard = packed.standard;
    group.selection.codec = packed.codec;
    group.selection.resolution = packed.resolution;
    group.selection.quality = packed.quality;
    group.selection.fps = packed.fps;
    group.selection.gap = packed.gap;
    group.cameras = static_cast<int>(packed.cameras);
    group.schedule = {packed.hoursPerDay, packed.motionPercent};
    group.customKbps =
        packed.customKbps != 0 ? std::optional<std::uint64_t>(packed.customKbps) : std::nullopt;
    group.audioKbps = packed.audioKbps;
    group.recorder.clear();
    group.scene = static_cast<Scene>(packed.scene);
    group.nightHours = packed.nightHours;
    group.nightFactorPercent = packed.nightFactorPercent;
    group.keepDays = packed.keepDays != 0 ? std::optional<int>(packed.keepDays) : std::nullopt;
    group.streamOf.assign(names_, packed.nameOffset + packed.nameLength, packed.streamOfLength);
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
