#include "planning/plan_group_list.h"

#include <array>

#include "planning/group_fields.h"
#include "planning/packed_cell.h"

namespace morvane {
namespace {

// The entries of the field's list in the group's standard; none for a field without a list.
std::span<const std::string_view> ChoicesIn(const GroupFieldDefinition& definition,
                                            const CameraGroup& group) {
    return definition.domain(group.selection.standard).choices;
}

std::string CellOf(const GroupFieldDefinition& definition, const CameraGroup& group,
                   std::string_view name) {
    switch (definition.field) {
        case GroupField::Name:
            return std::string(name);
        case GroupField::Recorder:
            return {};
        default:
            return definition.text(group);
    }
}

// A fresh group of the duration, over what group held; its name keeps its room.
void Reset(CameraGroup& group, const EstimateSelection& duration) {
    std::string name = std::move(group.name);
    name.clear();
    group = CameraGroup();
    group.name = std::move(name);
    group.selection = duration;
}

// An empty cell is what the field gives in a fresh group: no bit rate, no recorder.
void ReadCell(const GroupFieldDefinition& definition, const PackedCell& cell, CameraGroup& group) {
    std::array<char, 24> digits{};
    const std::string_view text = CellText(cell, ChoicesIn(definition, group), digits);
    if (!text.empty()) {
        definition.read(group, definition.column, text);
    }
}

}  // namespace

void PlanGroupList::Add(const CameraGroup& group) {
    Add(group, group.name);
}

void PlanGroupList::Add(const CameraGroup& group, std::string_view name) {
    starts_.push_back(cells_.size());
    for (const GroupFieldDefinition& definition : GroupFieldDefinitions()) {
        AppendCell(CellOf(definition, group, name), ChoicesIn(definition, group), cells_);
    }
}

void PlanGroupList::Reserve(std::size_t groups, std::size_t cellBytes) {
    starts_.reserve(groups);
    cells_.reserve(cellBytes);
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
    PerGroupField<PackedCell> cells;
    std::size_t position = starts_[index];
    for (PackedCell& cell : cells) {
        cell = NextCell(cells_, position);
    }
    Reset(group, duration_);
    // The selection first, its standard before the lists that depend on it, as it was written.
    for (const bool selection : {true, false}) {
        for (const GroupFieldDefinition& definition : GroupFieldDefinitions()) {
            if (definition.selection == selection) {
                ReadCell(definition, cells[IndexOf(definition.field)], group);
            }
        }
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
