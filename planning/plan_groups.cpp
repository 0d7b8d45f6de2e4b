#include "planning/plan_groups.h"

#include <algorithm>

#include "planning/plan_file.h"

namespace morvane {
namespace {

// A cell's value under its column's name, or the default when the cell is left out.
CameraGroup GroupOf(const PlanRecord& record, const GroupTexts& defaults) {
    GroupTexts texts = defaults;
    for (const GroupFieldDefinition& definition : GroupFieldDefinitions()) {
        if (const std::optional<PlanCell>& cell = record.cells[IndexOf(definition.field)]) {
            texts[IndexOf(definition.field)] = FieldText{cell->text, definition.column};
        }
    }
    return ParseCameraGroup(texts);
}

// Where a refused value stands: its cell, or the line that took the option's value.
TextPosition PositionOf(const GroupValueRefusal& refusal, const PlanRecord& record) {
    const std::optional<PlanCell>& cell = record.cells[IndexOf(refusal.Group())];
    return PositionIn(record, cell ? cell->offset : record.offset);
}

// The lines of text, found by their line ends (a search, unlike a count of characters, looks at
// many bytes a step).
std::size_t LineCount(std::string_view text) {
    std::size_t lines = 1;
    for (std::size_t at = text.find('\n'); at != std::string_view::npos;
         at = text.find('\n', at + 1)) {
        ++lines;
    }
    return lines;
}

void AddTo(std::vector<CameraGroup>& groups, CameraGroup& group) {
    groups.push_back(std::move(group));
}

void AddTo(PlanGroupList& groups, const CameraGroup& group) {
    groups.Add(group);
}

// Adds each group of the plan to groups (a vector or a PlanGroupList), named "group N" when the
// plan names none.
template <typename Groups>
void AddPlanGroups(std::string_view content, const std::string& path, const GroupTexts& defaults,
                   Groups& groups) {
    std::size_t count = 0;
    const auto addGroup = [&](const PlanRecord& record) {
        CameraGroup group;
        try {
            group = GroupOf(record, defaults);
        } catch (const GroupValueRefusal& refusal) {
            throw PlacedError(path, PositionOf(refusal, record), refusal.what());
        }
        ++count;
        if (!record.cells[IndexOf(GroupField::Name)]) {
            group.name = "group " + std::to_string(count);
        }
        AddTo(groups, group);
    };
    try {
        ParsePlanText(content, addGroup);
    } catch (const PlanSyntaxError& error) {
        throw PlacedError(path, error.Position(), error.what());
    }
}

// A group a line at most, in the usual layouts: room for all, so none moves as they come.
std::size_t GroupsAtMost(std::string_view content) {
    return std::min(LineCount(content), kMaxPlanGroups);
}

}  // namespace

std::vector<CameraGroup> ReadPlanGroups(const std::string& path, const GroupTexts& defaults) {
    return ParsePlanGroups(ReadPlanFile(path), path, defaults);
}

std::vector<CameraGroup> ParsePlanGroups(std::string_view content, const std::string& path,
                                         const GroupTexts& defaults) {
    std::vector<CameraGroup> groups;
    groups.reserve(GroupsAtMost(content));
    AddPlanGroups(content, path, defaults, groups);
    return groups;
}

PlanGroupList ReadPlanGroupList(const std::string& path, const GroupTexts& defaults) {
    const std::string content = ReadPlanFile(path);
    PlanGroupList groups;
    groups.Reserve(GroupsAtMost(content));
    AddPlanGroups(content, path, defaults, groups);
    return groups;
}

}  // namespace morvane
