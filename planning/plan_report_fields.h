#pragma once

#include <string_view>
#include <variant>

#include "core/catalogues.h"
#include "planning/plan_figures.h"
#include "planning/report_field_sets.h"
#include "planning/report_writers.h"

// The named values behind a report, in the order JSON and CSV give them; the names are the JSON
// members and the CSV columns. Each gives its fields to fields, a FieldList, JsonMembers or
// CsvCells.
namespace morvane {

// The selection as understood, with its duration and schedule, and with its own streams when
// the plan shows them. duration(fields) gives the duration's fields, which every group of a plan
// shares: a report may write them once.
template <typename Fields, typename Duration>
void SelectionFields(const CameraGroup& group, bool withStreams, const Duration& duration,
                     Fields& fields) {
    VideoFields(group.selection, fields);
    duration(fields);
    ScheduleFields(group.schedule, fields);
    if (withStreams) {
        StreamFields(group, fields);
    }
}

// A group's storage and streams: the figure, its unit base, the cameras, totals and rates. The
// table's rate (kilobits_per_second) is null for a group with its own bit rate or audio.
template <typename Fields>
void GroupFields(const GroupFigures& group, UnitBase base, Fields& fields) {
    const auto cameras = static_cast<std::uint64_t>(group.group->cameras);
    StorageFields(group.storage, base, cameras, group.kilobytes, fields);
    KilobyteFields("kilobytes_per_camera", "bytes_per_camera", group.storage.has_value(),
                   group.kilobytesPerCamera, fields);
    if (!group.group->customKbps && group.group->audioKbps == 0) {
        const auto rate = static_cast<unsigned>(EffectiveRateKbps(group.group->selection));
        fields.Number("kilobits_per_second", rate);
        fields.Number("kilobits_per_second_total", UInt128{rate} * cameras);
    } else {
        fields.Null("kilobits_per_second");
        fields.Null("kilobits_per_second_total");
    }
    fields.Megabits("megabits_per_second", group.perCamera);
    fields.Megabits("megabits_per_second_total", group.total);
}

// The same for all groups together, without the per-camera figures.
template <typename Fields>
void TotalFields(const TotalFigures& total, UnitBase base, Fields& fields) {
    StorageFields(total.storage, base, total.cameras, total.kilobytes, fields);
    fields.Megabits("megabits_per_second_total", total.rate);
}

// The disks: their size and count, the level, the usable capacity, and either the retention
// (null past its limit) or the share used and whether it fits.
template <typename Fields>
void DiskFields(const DiskRequest& disk, const DiskFigures& figures, Fields& fields) {
    const std::string_view raid = RuleOf(disk.array.raid).name;
    fields.Number("disk_bytes", disk.array.diskBytes);
    fields.Number("disks", static_cast<unsigned>(disk.array.disks));
    if (raid.empty()) {
        fields.Null("raid");
    } else {
        fields.Label("raid", raid);
    }
    fields.Number("usable_bytes", figures.usableBytes);
    if (const auto* retention = std::get_if<Retention>(&figures.use)) {
        if (retention->seconds) {
            fields.Number("retention_seconds", *retention->seconds);
        } else {
            fields.Null("retention_seconds");
        }
        return;
    }
    const auto& share = std::get<DiskShare>(figures.use);
    fields.Decimal("used_percent", share.usedPercent);
    fields.Bool("fits", share.fits);
}

}  // namespace morvane
