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
    std::vector<std::string_view> columns = {"kind"};
    for (const auto& fields :
         {SiteGroupFields(sample, 0, figures, base), SiteSelectionFields(sample.groups[0]),
          RecorderFields(sample.recorders[0], figures.recorders[0]),
          SiteTotalFields(figures, base)}) {
        for (const ReportField& field : fields) {
            if (std::ranges::find(columns, field.name) == columns.end()) {
                columns.push_back(field.name);
            }
        }
    }
    return columns;
}

}  // namespace

void WriteSiteCsv(const Site& site, const SiteFigures& figures, UnitBase base,
                  const TextSink& sink) {
    CsvLines csv(ColumnsFor(site, base), sink);
    csv.Header();
    for (std::size_t group = 0; group < site.groups.size(); ++group) {
        std::vector<ReportField> fields = SiteGroupFields(site, group, figures, base);
        const std::vector<ReportField> selection = SiteSelectionFields(site.groups[group]);
        fields.insert(fields.end(), selection.begin(), selection.end());
        fields.insert(fields.begin(), TextField("kind", "group"));
        csv.Row(fields);
    }
    for (std::size_t recorder = 0; recorder < site.recorders.size(); ++recorder) {
        std::vector<ReportField> fields =
            RecorderFields(site.recorders[recorder], figures.recorders[recorder]);
        fields.insert(fields.begin(), TextField("kind", "recorder"));
        csv.Row(fields);
    }
    std::vector<ReportField> total = SiteTotalFields(figures, base);
    total.insert(total.begin(), {TextField("kind", "total"), TextField("name", "total")});
    csv.Row(total);
}

}  // namespace morvane
