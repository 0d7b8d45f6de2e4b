#include <algorithm>
#include <string>

#include "planning/csv_lines.h"
#include "planning/site_report_fields.h"
#include "planning/site_reports.h"

namespace morvane {
namespace {

// The smallest site with a group and a recorder, and the same target: its fields name every
// column, whatever the site reported has.
Site SampleOf(const Site& site) {
    Site sample;
    sample.retentionDays = site.retentionDays;
    sample.groups.emplace_back();
    Recorder& recorder = sample.recorders.emplace_back();
    recorder.array = {.diskBytes = 1, .disks = 1, .raid = RaidLevel::None};
    return sample;
}

// A group's line: its kind, fields and selection.
template <typename Fields>
void GroupLine(const Site& site, std::size_t group, const SiteFigures& figures, UnitBase base,
               Fields& fields) {
    fields.Label("kind", "group");
    SiteGroupFields(site, group, figures, base, fields);
    SiteSelectionFields(site.groups[group], fields);
}

// The columns: a group's line comes first, so its fields are the first columns, in order.
struct Columns {
    std::vector<std::string_view> names;
    std::size_t ofGroups = 0;
};

Columns ColumnsFor(const Site& site, UnitBase base) {
    const Site sample = SampleOf(site);
    const SiteFigures figures = ComputeSiteFigures(sample, base);
    std::vector<ReportField> fields;
    FieldList list(fields);
    GroupLine(sample, 0, figures, base, list);
    const std::size_t ofGroups = fields.size();
    RecorderFields(sample.recorders[0], figures.recorders[0], fields);
    OfferFields(sample.recorders[0], figures.offers[0], fields);
    DiskSizeFittingCells(figures.offers[0], fields);
    SiteTotalFields(figures, base, fields);
    OfferTotalFields(figures.offerTotal, fields);
    Columns columns;
    for (const ReportField& field : fields) {
        if (std::find(columns.names.begin(), columns.names.end(), field.Name()) ==
            columns.names.end()) {
            columns.names.push_back(field.Name());
        }
    }
    columns.ofGroups = ofGroups;
    return columns;
}

// Every group's line, written straight in column order, with the other lines' columns empty.
void WriteGroupLines(const Site& site, const SiteFigures& figures, UnitBase base,
                     const Columns& columns, CsvLines& csv) {
    const std::string emptyCells(columns.names.size() - columns.ofGroups, ',');
    RowText row;  // kept from group to group
    for (std::size_t group = 0; group < site.groups.size(); ++group) {
        row.Clear();
        CsvCells cells(row);
        GroupLine(site, group, figures, base, cells);
        row.Append(emptyCells);
        csv.Line(row.Text());
    }
}

}  // namespace

void WriteSiteCsv(const Site& site, const SiteFigures& figures, UnitBase base,
                  const TextSink& sink) {
    const Columns columns = ColumnsFor(site, base);
    CsvLines csv(columns.names, sink);
    csv.Header();
    WriteGroupLines(site, figures, base, columns, csv);
    // One list for the other lines, kept from line to line.
    std::vector<ReportField> fields;
    const auto startLine = [&fields](std::string_view kind) {
        fields.clear();
        fields.push_back(LabelField("kind", kind));
    };
    for (std::size_t recorder = 0; recorder < site.recorders.size(); ++recorder) {
        startLine("recorder");
        RecorderFields(site.recorders[recorder], figures.recorders[recorder], fields);
        OfferFields(site.recorders[recorder], figures.offers[recorder], fields);
        DiskSizeFittingCells(figures.offers[recorder], fields);
        csv.Row(fields);
    }
    startLine("total");
    fields.push_back(TextField("name", "total"));
    SiteTotalFields(figures, base, fields);
    OfferTotalFields(figures.offerTotal, fields);
    csv.Row(fields);
    csv.Finish();
}

}  // namespace morvane
