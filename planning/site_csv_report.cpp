#include <algorithm>
#include <string>

#include "planning/csv_lines.h"
#include "planning/site_report_fields.h"
#include "planning/site_reports.h"

namespace morvane {
namespace {

// The smallest site with a group and a recorder, and the same target: its fields name every
// column, whatever the site reported has.
std::vector<std::string_view> ColumnsFor(const Site& site, UnitBase base) {
    Site sample;
    sample.retentionDays = site.retentionDays;
    sample.groups.emplace_back();
    sample.recorders.push_back({.name = {},
                                .diskText = {},
                                .array = {.diskBytes = 1, .disks = 1, .raid = RaidLevel::None},
                                .hotSpares = 0,
                                .reservePercent = 0,
                                .maxKbps = std::nullopt});
    const SiteFigures figures = ComputeSiteFigures(sample, base);
    std::vector<ReportField> fields;
    SiteGroupFields(sample, 0, figures, base, fields);
    SiteSelectionFields(sample.groups[0], fields);
    RecorderFields(sample.recorders[0], figures.recorders[0], fields);
    SiteTotalFields(figures, base, fields);
    std::vector<std::string_view> columns = {"kind"};
    for (const ReportField& field : fields) {
        if (std::ranges::find(columns, field.Name()) == columns.end()) {
            columns.push_back(field.Name());
        }
    }
    return columns;
}

}  // namespace

void WriteSiteCsv(const Site& site, const SiteFigures& figures, UnitBase base,
                  const TextSink& sink) {
    CsvLines csv(ColumnsFor(site, base), sink);
    csv.Header();
    // One list for every line, kept from line to line.
    std::vector<ReportField> fields;
    const auto startLine = [&fields](std::string_view kind) {
        fields.clear();
        fields.push_back(LabelField("kind", kind));
    };
    for (std::size_t group = 0; group < site.groups.size(); ++group) {
        startLine("group");
        SiteGroupFields(site, group, figures, base, fields);
        SiteSelectionFields(site.groups[group], fields);
        csv.Row(fields);
    }
    for (std::size_t recorder = 0; recorder < site.recorders.size(); ++recorder) {
        startLine("recorder");
        RecorderFields(site.recorders[recorder], figures.recorders[recorder], fields);
        csv.Row(fields);
    }
    startLine("total");
    fields.push_back(TextField("name", "total"));
    SiteTotalFields(figures, base, fields);
    csv.Row(fields);
    csv.Finish();
}

}  // namespace morvane
