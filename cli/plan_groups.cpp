#include "plan_groups.h"

#include <algorithm>

#include "command_line.h"
#include "plan_file.h"
#include "quoted_argument.h"

namespace morvane {
namespace {

// "hours_per_day" for "--hours-per-day".
std::string ColumnNameOf(std::string_view option) {
    std::string name(option.substr(2));
    std::ranges::replace(name, '-', '_');
    return name;
}

const std::optional<PlanCell>& CellOf(const PlanRecord& record, std::string_view column) {
    for (std::size_t index = 0; index < kPlanColumnCount; ++index) {
        if (PlanColumnName(static_cast<PlanColumn>(index)) == column) {
            return record.cells[index];
        }
    }
    throw std::logic_error("no plan column " + std::string(column));
}

class PlanLocator {
public:
    explicit PlanLocator(const std::string& path)
        : file_(path == "-" ? "standard input" : PrintableText(path)) {}

    std::string At(TextPosition position) const {
        return file_ + ":" + std::to_string(position.line) + ":" + std::to_string(position.column) +
               ": ";
    }

private:
    std::string file_;
};

CameraGroup GroupOf(const PlanRecord& record, std::size_t number, const PlanLocator& locator,
                    const GroupValues& defaults) {
    const GroupValues valueOf = [&](std::string_view option) {
        const std::string column = ColumnNameOf(option);
        if (const std::optional<PlanCell>& cell = CellOf(record, column)) {
            return FieldValue{column, cell->text, locator.At(cell->position)};
        }
        FieldValue value = defaults(option);
        value.location = locator.At(record.position);
        return value;
    };
    CameraGroup group = ParseCameraGroup(valueOf);
    const std::optional<PlanCell>& name = record.cells[static_cast<std::size_t>(PlanColumn::Name)];
    group.name = name ? name->text : "group " + std::to_string(number);
    return group;
}

}  // namespace

std::vector<CameraGroup> ReadPlanGroups(const std::string& path, const GroupValues& defaults) {
    const PlanLocator locator(path);
    std::vector<PlanRecord> records;
    try {
        records = ParsePlanText(ReadPlanFile(path));
    } catch (const PlanSyntaxError& error) {
        throw UsageError(locator.At(error.Position()) + error.what());
    }
    std::vector<CameraGroup> groups;
    groups.reserve(records.size());
    for (const PlanRecord& record : records) {
        groups.push_back(GroupOf(record, groups.size() + 1, locator, defaults));
    }
    return groups;
}

}  // namespace morvane
