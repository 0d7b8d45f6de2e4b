#include "planning/csv_lines.h"
#include "planning/plan_report_fields.h"
#include "planning/plan_reports.h"

namespace morvane {
namespace {

// A group's line: its name, figures and selection, in row, which is kept from group to group.
void GroupRow(const GroupFigures& group, UnitBase base, const SharedGroupFields& shared,
              std::vector<ReportField>& row) {
    row.clear();
    row.push_back(TextField("name", group.group->name));
    GroupFields(group, base, row);
    SelectionFields(*group.group, shared, row);
}

}  // namespace

void WritePlanCsv(const PlanEstimate& estimate, const EstimateFigures& figures,
                  const TextSink& sink) {
    const SharedGroupFields shared = SharedGroupFieldsOf(estimate, figures);
    std::vector<ReportField> row;
    GroupRow(GroupFiguresOf(estimate.groups.front(), estimate), estimate.unitBase, shared, row);
    std::vector<ReportField> total;
    TotalFields(figures.total, estimate.unitBase, total);
    total.push_back(TextField("name", "total"));
    if (figures.disk) {
        std::vector<ReportField> disk;
        DiskFields(*estimate.disk, *figures.disk, disk);
        row.insert(row.end(), disk.begin(), disk.end());
        total.insert(total.end(), disk.begin(), disk.end());
    }
    std::vector<std::string_view> names;
    for (const ReportField& column : row) {
        names.push_back(column.Name());
    }
    CsvLines csv(std::move(names), sink);
    csv.Header();
    for (const CameraGroup& group : estimate.groups) {
        // The row refers to the figures' texts.
        const GroupFigures groupFigures = GroupFiguresOf(group, estimate);
        GroupRow(groupFigures, estimate.unitBase, shared, row);
        csv.Row(row);
    }
    csv.Row(total);
    csv.Finish();
}

}  // namespace morvane
