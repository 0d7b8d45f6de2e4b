/*
 * Turns computed figures into CSV text, one row for a group and a last row for the total. The
 * field names of the first group's row become the header, and later rows are laid under that
 * header by name, so the order of fields within a row does not matter. Disk columns, when there
 * are disks, come after the group columns and are filled on the total's row.
 */
#include "cli/estimate_csv.h"

#include <algorithm>

#include "cli/report_fields.h"

namespace morvane {
namespace {

std::vector<ReportField> GroupRow(const GroupFigures& group, UnitBase base) {
    std::vector<ReportField> row = {{"name", group.group->name, ReportField::Kind::Text}};
    for (auto fields : {GroupFields(group, base), SelectionFields(*group.group)}) {
        row.insert(row.end(), fields.begin(), fields.end());
    }
    return row;
}

class CsvText {
public:
    explicit CsvText(const std::vector<ReportField>& columns) {
        for (const ReportField& column : columns) {
            columns_.push_back(column.name);
        }
        AddLine(columns_, [](std::string_view name) { return std::string(name); });
    }

    // The fields under their columns; a column without a field stays empty.
    void AddRow(const std::vector<ReportField>& fields) {
        AddLine(columns_, [&fields](std::string_view column) {
            // The first field with the column's name is taken; a field whose name is not among the
            // columns is left out.
            const auto found = std::ranges::find(fields, column, &ReportField::name);
            return found == fields.end() ? std::string() : found->text;
        });
    }

    const std::string& Text() const { return text_; }

private:
    template <typename CellOf>
    void AddLine(const std::vector<std::string_view>& columns, CellOf cellOf) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (i != 0) {
                text_ += ',';
            }
            text_ += CsvField(cellOf(columns[i]));
        }
        text_ += "\n";
    }

    // Views of the names, so the characters they point at must outlive this object.
    std::vector<std::string_view> columns_;
    std::string text_;
};

}  // namespace

std::string EstimateCsv(const EstimateRequest& request, const EstimateFigures& figures) {
    // Needs at least one group, as front() on an empty list is undefined.
    std::vector<ReportField> columns = GroupRow(figures.groups.front(), request.unitBase);
    std::vector<ReportField> total = TotalFields(figures.total, request.unitBase);
    total.push_back({"name", "total", ReportField::Kind::Text});
    if (figures.disk) {
        const std::vector<ReportField> disk = DiskFields(*request.disk, *figures.disk);
        columns.insert(columns.end(), disk.begin(), disk.end());
        total.insert(total.end(), disk.begin(), disk.end());
    }
    CsvText csv(columns);
    for (const GroupFigures& group : figures.groups) {
        csv.AddRow(GroupRow(group, request.unitBase));
    }
    csv.AddRow(total);
    return csv.Text();
}

}  // namespace morvane
