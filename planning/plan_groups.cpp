#include "planning/plan_groups.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "planning/group_streams.h"
#include "planning/plan_file.h"
#include "planning/plan_formats.h"

namespace morvane {
namespace {

// Where a refused value stands: its cell, or the line that took the option's value.
TextPosition PositionOf(const GroupValueRefusal& refusal, const PlanRecord& record) {
    const std::optional<PlanCell>& cell = record.cells[IndexOf(refusal.Group())];
    return PositionIn(record, cell ? cell->offset : record.offset);
}

void AddTo(std::vector<CameraGroup>& groups, CameraGroup& group, std::string_view name) {
    group.name = name;
    groups.push_back(std::move(group));
}

void AddTo(PlanGroupList& groups, const CameraGroup& group, std::string_view name) {
    groups.Add(group, name);
}

// "group N", for a group the plan does not name, written into buffer.
std::string_view NumberedName(std::size_t number, std::array<char, 32>& buffer) {
    constexpr std::string_view kPrefix = "group ";
    char* const digits = std::copy(kPrefix.begin(), kPrefix.end(), buffer.data());
    const char* const end = std::to_chars(digits, buffer.data() + buffer.size(), number).ptr;
    return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

// The group of a plan's record, or a refusal of it placed in the plan.
CameraGroup ParsedGroup(PlanGroupParser& parser, const PlanRecord& record,
                        const std::string& path) {
    try {
        if (const std::optional<PlanCell>& name = record.cells[IndexOf(GroupField::Name)]) {
            CheckGroupName(DefinitionOf(GroupField::Name).column, name->text);
        }
        return parser.Parse(record.cells);
    } catch (const GroupValueRefusal& refusal) {
        throw PlacedError(path, PositionOf(refusal, record), refusal.what());
    }
}

// A group of a plan that names the group it streams for, and where it names it.
struct PlacedStream {
    std::size_t index = 0;
    TextPosition position;
};

void CheckStreams(std::span<const CameraGroup> groups, const std::vector<PlacedStream>& streams,
                  const std::string& path);
void CheckStreams(const PlanGroupList& groups, const std::vector<PlacedStream>& streams,
                  const std::string& path);

// Adds each group of the plan to groups (a vector or a PlanGroupList), named "group N" when the
// plan names none.
template <typename Groups>
void AddPlanGroups(std::string_view content, const std::string& path, const GroupTexts& defaults,
                   Groups& groups) {
    PlanGroupParser parser(defaults);
    std::size_t count = 0;
    std::array<char, 32> nameBuffer{};
    std::vector<PlacedStream> streams;
    const auto addGroup = [&](const PlanRecord& record) {
        CameraGroup group = ParsedGroup(parser, record, path);
        if (const std::optional<PlanCell>& streamOf = record.cells[IndexOf(GroupField::StreamOf)];
            streamOf && !group.streamOf.empty()) {
            streams.push_back({count, PositionIn(record, streamOf->offset)});
        }
        ++count;
        const std::optional<PlanCell>& name = record.cells[IndexOf(GroupField::Name)];
        AddTo(groups, group, name ? name->text : NumberedName(count, nameBuffer));
    };
    try {
        ParsePlanText(content, addGroup);
    } catch (const PlanSyntaxError& error) {
        throw PlacedError(path, error.Position(), error.what());
    }
    CheckStreams(groups, streams, path);
}

// Each further stream names another group of the plan with its cameras, no stream itself; a
// refusal stands at its stream_of cell.
void CheckStreams(std::span<const CameraGroup> groups, const std::vector<PlacedStream>& streams,
                  const std::string& path) {
    const GroupStreams check(groups);
    for (const auto& [index, position] : streams) {
        if (const std::optional<std::string> refusal = check.Refusal(index)) {
            throw PlacedError(
                path, position,
                std::string(DefinitionOf(GroupField::StreamOf).column) + ": " + *refusal);
        }
    }
}

void CheckStreams(const PlanGroupList& groups, const std::vector<PlacedStream>& streams,
                  const std::string& path) {
    // A plan without further streams is not made into groups again.
    if (!streams.empty()) {
        CheckStreams(groups.Unpacked(), streams, path);
    }
}

}  // namespace

std::vector<CameraGroup> ReadPlanGroups(const std::string& path, const GroupTexts& defaults) {
    return ParsePlanGroups(ReadPlanFile(path), path, defaults);
}

std::vector<CameraGroup> ParsePlanGroups(std::string_view content, const std::string& path,
                                         const GroupTexts& defaults) {
    std::vector<CameraGroup> groups;
    groups.reserve(GroupsAtMost(content, kLeastPlanGroupBytes));
    AddPlanGroups(content, path, defaults, groups);
    return groups;
}

PlanGroupList ReadPlanGroupList(const std::string& path, const GroupTexts& defaults) {
    const std::string content = ReadPlanFile(path);
    PlanGroupList groups;
    // Room for as many bytes of names as the plan's text holds, which its own names never pass;
    // room never touched costs no memory.
    groups.Reserve(GroupsAtMost(content, kLeastPlanGroupBytes), content.size());
    AddPlanGroups(content, path, defaults, groups);
    return groups;
}

}  // namespace morvane
