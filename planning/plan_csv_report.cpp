#include "planning/csv_lines.h"
#include "planning/plan_report_fields.h"
#include "planning/plan_reports.h"

namespace morvane {
namespace {

// A group's line: its name, figures and selection; duration gives the duration's fields.
template <typename Fields, typename Duration>
void GroupRow(const GroupFigures& group, UnitBase base, bool withStreams, const Duration& duration,
              Fields& fields) {
    fields.Text("name", group.group->name);
    GroupFields(group, base, fields);
    SelectionFields(*group.group, withStreams, duration, fields);
}

// The columns: a group's fields, then the disks'.
std::vector<std::string_view> ColumnsOf(const PlanEstimate& estimate,
                                        const EstimateFigures& figures) {
    const CameraGroup first = estimate.groups.front();
    std::vector<ReportField> row;
    FieldList fields(row);
    GroupRow(
        GroupFiguresOf(first, estimate), estimate.unitBase, figures.total.ownStreams,
        [&first](FieldList& duration) { DurationFields(first.selection, duration); }, fields);
    if (figures.disk) {
        DiskFields(*estimate.disk, *figures.disk, fields);
    }
    std::vector<std::string_view> names;
    for (const ReportField& column : row) {
        names.push_back(column.Name());
    }
    return names;
}

std::vector<ReportField> TotalRow(const PlanEstimate& estimate, const EstimateFigures& figures) {
    std::vector<ReportField> row;
    FieldList fields(row);
    TotalFields(figures.total, estimate.unitBase, fields);
    fields.Text("name", "total");
    if (figures.disk) {
        DiskFields(*estimate.disk, *figures.disk, fields);
    }
    return row;
}

// Every group's line, written straight in column order. The duration's cells, the same on every
// line, are written once; the disks' columns are left empty, for the total's line alone.
void WriteGroupLines(const PlanEstimate& estimate, const EstimateFigures& figures, CsvLines& csv) {
    const std::string durationCells = WrittenFields<CsvCells>(
        [&estimate](CsvCells& cells) { DurationFields(estimate.groups.front().selection, cells); });
    const auto writtenDuration = [&durationCells](CsvCells& cells) {
        cells.Written(durationCells);
    };
    std::vector<ReportField> disk;
    if (figures.disk) {
        FieldList fields(disk);
        DiskFields(*estimate.disk, *figures.disk, fields);
    }
    const std::string diskCells(disk.size(), ',');
    RowText row;  // kept from group to group
    for (const CameraGroup& group : estimate.groups) {
        row.Clear();
        CsvCells cells(row);
        GroupRow(GroupFiguresOf(group, estimate), estimate.unitBase, figures.total.ownStreams,
                 writtenDuration, cells);
        row.Append(diskCells);
        csv.Line(row.Text());
    }
}

}  // namespace

void WritePlanCsv(const PlanEstimate& estimate, const EstimateFigures& figures,
                  const TextSink& sink) {
    CsvLines csv(ColumnsOf(estimate, figures), sink);
    csv.Header();
    WriteGroupLines(estimate, figures, csv);
    csv.Row(TotalRow(estimate, figures));
    csv.Finish();
}

}  // namespace morvane
