#include "cli/plan_groups.h"

#include <algorithm>

#include "cli/command_line.h"
#include "cli/plan_file.h"
#include "text/quoted_argument.h"

namespace morvane {
namespace {

// "hours_per_day" for "--hours-per-day".
std::string ColumnNameOf(std::string_view option) {
    std::string name(option.substr(2));
    std::ranges::replace(name, '-', '_');
    return name;
}

const std::optional<PlanCell>* CellOf(const PlanRecord& record, std::string_view column) {
    const std::optional<PlanColumn> found = FindPlanColumn(column);
    return found ? &record.cells[static_cast<std::size_t>(*found)] : nullptr;
}

// "site.csv:3:14: ", as compilers place a fault.
std::string Location(const std::string& path, TextPosition position) {
    const std::string file = path == "-" ? "standard input" : PrintableText(path);
    return file + ":" + std::to_string(position.line) + ":" + std::to_string(position.column) +
           ": ";
}

// A cell's value under its column's name, or the option's own when the cell is left out.
CameraGroup GroupOf(const PlanRecord& record, const GroupValues& defaults) {
    return ParseCameraGroup([&](std::string_view option) {
        const std::string column = ColumnNameOf(option);
        const std::optional<PlanCell>* cell = CellOf(record, column);
        if (cell != nullptr && *cell) {
            return FieldValue{column, (*cell)->text};
        }
        return defaults(option);
    });
}

// Where a refused value stands: its cell, or the line that took the option's value.
TextPosition PositionOf(const FieldError& error, const PlanRecord& record) {
    const std::optional<PlanCell>* cell = CellOf(record, error.Field());
    return cell != nullptr && *cell ? (*cell)->position : record.position;
}

}  // namespace

std::vector<CameraGroup> ReadPlanGroups(const std::string& path, const GroupValues& defaults) {
    return ParsePlanGroups(ReadPlanFile(path), path, defaults);
}

std::vector<CameraGroup> ParsePlanGroups(std::string_view content, const std::string& path,
                                         const GroupValues& defaults) {
    std::vector<CameraGroup> groups;
    const auto addGroup = [&](const PlanRecord& record) {
        try {
            groups.push_back(GroupOf(record, defaults));
        } catch (const FieldError& error) {
            throw UsageError(Location(path, PositionOf(error, record)) + error.what());
        }
        const std::optional<PlanCell>& name =
            record.cells[static_cast<std::size_t>(PlanColumn::Name)];
        groups.back().name = name ? name->text : "group " + std::to_string(groups.size());
    };
    // A group a line at most, in the usual layouts: room for all, so none moves as they come.
    const auto lines = static_cast<std::size_t>(std::ranges::count(content, '\n')) + 1;
    groups.reserve(std::min(lines, kMaxPlanGroups));
    try {
        ParsePlanText(content, addGroup);
    } catch (const PlanSyntaxError& error) {
        throw UsageError(Location(path, error.Position()) + error.what());
    }
    return groups;
}

}  // namespace morvane
