#include <algorithm>

#include "planning/csv_lines.h"
#include "planning/plan_report_fields.h"
#include "planning/plan_reports.h"

namespace morvane {
namespace {

std::vector<ReportField> GroupRow(const GroupFigures& group, UnitBase base, bool withStreams) {
    std::vector<ReportField> row = GroupFields(group, base);
    row.insert(row.begin(), TextField("name", group.group->name));
    AppendFields(row, SelectionFields(*group.group, withStreams));
    return row;
}

}  // namespace

void WritePlanCsv(const PlanEstimate& estimate, const EstimateFigures& figures,
                  const TextSink& sink) {
    const bool withStreams = GivesOwnStreams(estimate);
    std::vector<ReportField> columns =
        GroupRow(GroupFiguresOf(estimate.groups.front(), estimate), estimate.unitBase, withStreams);
    std::vector<ReportField> total = TotalFields(figures.total, estimate.unitBase);
    total.push_back(TextField("name", "total"));
    if (figures.disk) {
        const std::vector<ReportField> disk = DiskFields(*estimate.disk, *figures.disk);
        columns.insert(columns.end(), disk.begin(), disk.end());
        total.insert(total.end(), disk.begin(), disk.end());
    }
    std::vector<std::string_view> names;
    for (const ReportField& column : columns) {
        names.push_back(column.name);
    }
    CsvLines csv(std::move(names), sink);
    csv.Header();
    for (const CameraGroup& group : estimate.groups) {
        csv.Row(GroupRow(GroupFiguresOf(group, estimate), estimate.unitBase, withStreams));
    }
    csv.Row(total);
}

}  // namespace morvane
