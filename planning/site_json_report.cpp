/*
 * Writes the site's report as one JSON object through a single writer that the helpers share, so
 * the order of the calls is the order of the keys. Each helper is called with an object open and
 * must close whatever it opens itself. Only the groups are handed to the sink in batches;
 * everything after them gathers in the writer and leaves with the last call.
 */
#include "planning/site_report_fields.h"
#include "planning/site_reports.h"

namespace morvane {
namespace {

// Groups are passed on in batches of about this many bytes, so that memory does not grow with
// the site.
constexpr std::size_t kBatchBytes = 1 << 16;

// Each group is first laid out as a row of members and then put into the writer as one object. The
// one row serves all groups, so it must be cleared before the next group's members are written to
// it.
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
        // The selection's object must be closed before the row's text is taken, or the group would
        // hold an unclosed object.
        members.CloseObject();
        json.BeginObject().Members(row.Text()).EndObject();
        // The size is looked at only after a whole group, so a batch can run past the 65536 bytes
        // by part of a group. The first batch also carries the keys written before the groups. The
        // array is still open after Clear, and the next group carries on in it.
        if (json.Json().size() >= kBatchBytes) {
            sink(json.Json());
            json.Clear();
        }
    }
    json.EndArray();
}

// A check holds its recorder's position, which is turned into a name here, so site must be the one
// the figures were worked out from.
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

// {"disk_bytes": ..., "disks": ...}, or null when no size fits or it does not apply.
void WriteDiskSizeFitting(JsonWriter& json, const RecorderOffer& offer) {
    // The key is written before the test, so that every recorder has it, with an object or with
    // null.
    json.Key("disk_size_fitting");
    if (!offer.diskSizeFitting) {
        json.Null();
        return;
    }
    json.BeginObject()
        .Key("disk_bytes")
        .Number(static_cast<std::uint64_t>(offer.diskSizeFitting->diskBytes))
        .Key("disks")
        .Number(static_cast<std::uint64_t>(offer.diskSizeFitting->disks))
        .EndObject();
}

// The recorders a failover recorder cannot take over and why; null for any other recorder.
void WriteFailoverShortfalls(JsonWriter& json, const Site& site, std::size_t recorder,
                             const RecorderOffer& offer) {
    // Null and zero say different things: a failover recorder that is short for nobody gets counts
    // of 0 and an empty failover_not_covered, while an ordinary recorder gets null for all three.
    const bool failover = site.recorders[recorder].failover;
    for (const auto& [key, count] :
         {std::pair{"failover_short_on_bandwidth", offer.shortOnBandwidth},
          std::pair{"failover_short_on_storage", offer.shortOnStorage}}) {
        json.Key(key);
        failover ? json.Number(static_cast<std::uint64_t>(count)) : json.Null();
    }
    json.Key("failover_not_covered");
    if (!failover) {
        json.Null();
        return;
    }
    json.BeginArray();
    for (const FailoverShortfall& shortfall : offer.failoverShortfalls) {
        json.BeginObject()
            .Key("recorder")
            .Text(site.recorders[shortfall.recorder].name)
            .Key("bandwidth")
            .Bool(shortfall.bandwidth)
            .Key("storage")
            .Bool(shortfall.storage)
            .EndObject();
    }
    json.EndArray();
}

// Whose report it is, and the currency of its prices; null where the site gives none.
void WriteReportKeys(JsonWriter& json, const Site& site) {
    // The array's order is the order of the keys. It points to the site's strings, so that long
    // notes are not copied.
    const std::pair<std::string_view, const std::string*> keys[] = {
        {"currency", &site.currency},
        {"customer", &site.customer},
        {"prepared_by", &site.preparedBy},
        {"notes", &site.notes}};
    for (const auto& [key, text] : keys) {
        json.Key(key);
        text->empty() ? json.Null() : json.Text(*text);
    }
}

}  // namespace

// The sink is called at least once, and the pieces it gets make a whole document only when joined
// in order.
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
        // One list serves all the recorders and then the total, so it is cleared before each use;
        // otherwise a recorder would repeat the fields of those before it.
        fields.clear();
        RecorderFields(site.recorders[recorder], figures.recorders[recorder], fields);
        OfferFields(site.recorders[recorder], figures.offers[recorder], fields);
        WriteJsonFields(json, fields);
        WriteDiskSizeFitting(json, figures.offers[recorder]);
        WriteFailoverShortfalls(json, site, recorder, figures.offers[recorder]);
        json.EndObject();
    }
    json.EndArray().Key("total").BeginObject();
    fields.clear();
    SiteTotalFields(figures, base, fields);
    OfferTotalFields(figures.offerTotal, fields);
    WriteJsonFields(json, fields);
    json.EndObject();
    WriteChecks(json, site, figures);
    WriteReportKeys(json, site);
    json.EndObject();
    // Sends what is left since the last batch, with the end of the object. The writer is given up
    // here and must not be used afterwards.
    sink(std::move(json).Line());
}

}  // namespace morvane
