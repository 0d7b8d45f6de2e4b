#include "planning/site_report_fields.h"
#include "planning/site_reports.h"

namespace morvane {
namespace {

// Groups are passed on in batches of about this many bytes, so that memory does not grow with
// the site.
constexpr std::size_t kBatchBytes = 1 << 16;

void WriteGroups(JsonWriter& json, const Site& site, const SiteFigures& figures, UnitBase base,
                 const TextSink& sink) {
    RowText row;  // kept from group to group
    json.Key("groups").BeginArray();
    for (std::size_t group = 0; group < site.groups.size(); ++group) {
        row.Clear();
        JsonMembers members(row);
        SiteGroupFields(site, group, figures, base, members);
        JsonMembers selection = members.OpenObject("selection");
        SiteSelectionFields(site.groups[group], selection);
        members.CloseObject();
        json.BeginObject().Members(row.Text()).EndObject();
        if (json.Json().size() >= kBatchBytes) {
            sink(json.Json());
            json.Clear();
        }
    }
    json.EndArray();
}

void WriteChecks(JsonWriter& json, const Site& site, const SiteFigures& figures) {
    json.Key("checks").BeginArray();
    for (const SiteCheck& check : figures.checks) {
        json.BeginObject()
            .Key("recorder")
            .Text(site.recorders[check.recorder].name)
            .Key("check")
            .Text(CheckName(check.kind))
            .Key("passed")
            .Bool(check.passed)
            .EndObject();
    }
    json.EndArray().Key("checks_passed").Bool(figures.checksPassed);
}

}  // namespace

void WriteSiteJson(const Site& site, const SiteFigures& figures, UnitBase base,
                   const TextSink& sink) {
    JsonWriter json;
    json.BeginObject().Key("name").Text(site.name).Key("retention_days");
    site.retentionDays ? json.Number(static_cast<std::uint64_t>(*site.retentionDays)) : json.Null();
    json.Key("headroom").Number(static_cast<std::uint64_t>(site.headroomPercent));
    WriteGroups(json, site, figures, base, sink);
    std::vector<ReportField> fields;
    json.Key("recorders").BeginArray();
    for (std::size_t recorder = 0; recorder < site.recorders.size(); ++recorder) {
        json.BeginObject();
        fields.clear();
        RecorderFields(site.recorders[recorder], figures.recorders[recorder], fields);
        WriteJsonFields(json, fields);
        json.EndObject();
    }
    json.EndArray().Key("total").BeginObject();
    fields.clear();
    SiteTotalFields(figures, base, fields);
    WriteJsonFields(json, fields);
    json.EndObject();
    WriteChecks(json, site, figures);
    json.EndObject();
    sink(std::move(json).Line());
}

}  // namespace morvane
