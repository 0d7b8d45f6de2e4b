#pragma once

#include <string_view>
#include <vector>

#include "planning/report_field_sets.h"
#include "planning/report_writers.h"
#include "planning/site.h"
#include "planning/site_figures.h"

// The named values of a site's reports, shared by JSON and CSV.
namespace morvane {

// What is written over the target retention, a group's or the site's, as shown and exactly. Like
// the group's fields below, it gives its fields to fields, a FieldList, JsonMembers or CsvCells.
template <typename Fields, typename Target>
void TargetFields(const Target& target, UnitBase base, Fields& fields) {
    const StorageFigure storage = ExactStorageFigure(target.kilobytes, base);
    fields.Label("value", storage.Value());
    fields.Label("unit", storage.unit);
    fields.Number("unit_base", static_cast<unsigned>(base));
    fields.Number("kilobytes", target.kilobytes);
    fields.Number("bytes", target.kilobytes * 1024);
}

// A group: its name, recorder, cameras and streams, and with a target what it writes over it.
template <typename Fields>
void SiteGroupFields(const Site& site, std::size_t group, const SiteFigures& figures, UnitBase base,
                     Fields& fields) {
    const CameraGroup& camera = site.groups[group];
    const SiteGroupFigures& figure = figures.groups[group];
    fields.Text("name", camera.name);
    if (figure.recorder) {
        fields.Text("recorder", site.recorders[*figure.recorder].name);
    } else {
        fields.Null("recorder");
    }
    fields.Number("cameras", static_cast<unsigned>(camera.cameras));
    fields.Megabits("megabits_per_second", figure.perCamera);
    fields.Megabits("megabits_per_second_total", figure.total);
    if (figure.target) {
        TargetFields(*figure.target, base, fields);
        fields.Number("kilobytes_per_camera", *figure.targetKilobytesPerCamera);
    }
}

// The selection as understood, with the schedule and the measured rate and audio.
template <typename Fields>
void SiteSelectionFields(const CameraGroup& group, Fields& fields) {
    VideoFields(group.selection, fields);
    ScheduleFields(group.schedule, fields);
    StreamFields(group, fields);
}

// Each of these appends its fields to fields.

// A recorder: its cameras and bandwidth against its limit, its disks and capacity, its
// retention, and with a target what its groups need, whether it keeps it and the disks needed.
void RecorderFields(const Recorder& recorder, const RecorderFigures& figures,
                    std::vector<ReportField>& fields);
// Its streams with the further ones, and its figures lifted by the site's headroom: what real
// streams may need and carry.
void RecorderWorstFields(const RecorderFigures& figures, std::vector<ReportField>& fields);
// A recorder's offer: its bays, whether it is a failover recorder, its rebuild and its costs.
void OfferFields(const Recorder& recorder, const RecorderOffer& offer,
                 std::vector<ReportField>& fields);
// The disk size that would keep the target in the bays, as two columns of a table.
void DiskSizeFittingCells(const RecorderOffer& offer, std::vector<ReportField>& fields);
// The site's costs.
void OfferTotalFields(const OfferTotals& total, std::vector<ReportField>& fields);
// The whole site: cameras, bandwidth, capacity, and with a target what every group writes.
void SiteTotalFields(const SiteFigures& figures, UnitBase base, std::vector<ReportField>& fields);

// "retention_kept", "bandwidth_within_limit", "disks_fit_bays", "bays_kept" or
// "failover_covers".
std::string_view CheckName(SiteCheckKind kind);

}  // namespace morvane
