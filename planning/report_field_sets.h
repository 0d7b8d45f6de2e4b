#pragma once

#include <optional>
#include <string_view>

#include "core/catalogues.h"
#include "core/exact_storage.h"
#include "core/recording_plan.h"
#include "core/storage_estimate.h"

// The named values shared by the reports of plans and sites, in the order JSON and CSV give them.
namespace morvane {

// Each of these gives its fields to fields, a FieldList, JsonMembers or CsvCells.

// The video a group records, as understood: standard, codec, resolution and its row, quality,
// fps and gap.
template <typename Fields>
void VideoFields(const EstimateSelection& selection, Fields& fields) {
    const auto value = [](NumericRange range, int index) {
        return static_cast<unsigned>(range.ValueAt(index));
    };
    fields.Label("standard", VideoStandardLabels()[selection.standard]);
    fields.Label("codec", CodecLabels()[selection.codec]);
    fields.Label("resolution", ResolutionLabels(selection.standard)[selection.resolution]);
    fields.Number("resolution_row", static_cast<unsigned>(selection.resolution));
    fields.Label("quality", QualityNames()[selection.quality]);
    fields.Number("fps", static_cast<unsigned>(FramesPerSecond(selection)));
    fields.Number("gap", value(kIntervalRange, selection.gap));
}

// The duration of the selection: years, months, days, hours and minutes.
template <typename Fields>
void DurationFields(const EstimateSelection& selection, Fields& fields) {
    const auto value = [](const DurationList& list, int index) {
        return static_cast<unsigned>(list.range.ValueAt(index));
    };
    fields.Number("years", value(kYears, selection.years));
    fields.Number("months", value(kMonths, selection.months));
    fields.Number("days", value(kDays, selection.days));
    fields.Number("hours", value(kHours, selection.hours));
    fields.Number("minutes", value(kMinutes, selection.minutes));
}

// hours_per_day and motion.
template <typename Fields>
void ScheduleFields(const RecordingSchedule& schedule, Fields& fields) {
    fields.Number("hours_per_day", static_cast<unsigned>(schedule.hoursPerDay));
    fields.Number("motion", static_cast<unsigned>(schedule.motionPercent));
}

// A measured bit rate in Mbit/s (null for the table's) and the audio in kbit/s.
template <typename Fields>
void StreamFields(const CameraGroup& group, Fields& fields) {
    if (group.customKbps) {
        fields.ExactMegabits("bitrate", *group.customKbps);
    } else {
        fields.Null("bitrate");
    }
    fields.Number("audio", static_cast<unsigned>(group.audioKbps));
}

// kilobytes and bytes as named, null when there is no figure (disks and no duration).
template <typename Fields>
void KilobyteFields(std::string_view kilobytesName, std::string_view bytesName, bool shown,
                    UInt128 kilobytes, Fields& fields) {
    if (shown) {
        fields.Number(kilobytesName, kilobytes);
        fields.Number(bytesName, kilobytes * 1024);
    } else {
        fields.Null(kilobytesName);
        fields.Null(bytesName);
    }
}

// The figure as shown, its unit base, the cameras, and its kilobytes and bytes; the figure and
// its kilobytes are null when none is shown. The fields refer to storage.
template <typename Fields>
void StorageFields(const std::optional<StorageFigure>& storage, UnitBase base,
                   std::uint64_t cameras, UInt128 kilobytes, Fields& fields) {
    if (storage) {
        fields.Label("value", storage->Value());
        fields.Label("unit", storage->unit);
    } else {
        fields.Null("value");
        fields.Null("unit");
    }
    fields.Number("unit_base", static_cast<unsigned>(base));
    fields.Number("cameras", cameras);
    KilobyteFields("kilobytes", "bytes", storage.has_value(), kilobytes, fields);
}

}  // namespace morvane
