/*
 * Turns a plan's figures into named report fields, appended to the caller's list in a fixed order.
 * A figure that does not apply becomes a null field of the same name, so that it keeps its place.
 * SharedGroupFieldsOf gathers once what is equal for all groups, and SelectionFields copies it in
 * among each group's own fields.
 */
#include "planning/plan_report_fields.h"

#include "core/catalogues.h"

namespace morvane {

// The duration is read from the first group, so the estimate needs at least one group, and all of
// them must share that duration.
SharedGroupFields SharedGroupFieldsOf(const PlanEstimate& estimate,
                                      const EstimateFigures& figures) {
    SharedGroupFields shared;
    shared.withStreams = figures.total.ownStreams;
    DurationFields(estimate.groups.front().selection, shared.duration);
    return shared;
}

void SelectionFields(const CameraGroup& group, const SharedGroupFields& shared,
                     std::vector<ReportField>& fields) {
    VideoFields(group.selection, fields);
    // The shared duration goes between the video and the schedule, so the order of these calls is
    // the order of the fields.
    fields.insert(fields.end(), shared.duration.begin(), shared.duration.end());
    ScheduleFields(group.schedule, fields);
    if (shared.withStreams) {
        StreamFields(group, fields);
    }
}

void GroupFields(const GroupFigures& group, UnitBase base, std::vector<ReportField>& fields) {
    const auto cameras = static_cast<std::uint64_t>(group.group->cameras);
    const auto rate = static_cast<unsigned>(EffectiveRateKbps(group.group->selection));
    // Decides both kilobits fields together: with audio of 64, say, both are null, while the
    // megabits fields still give the group's rate.
    const bool tableRate = !group.group->customKbps && group.group->audioKbps == 0;
    StorageFields(group.storage, base, cameras, group.kilobytes, fields);
    // The total rate is multiplied as UInt128, since a 32-bit rate times a 64-bit count can pass
    // 64 bits. A rate of 4096 for 1000 cameras gives 4096000.
    AppendFields(
        fields, NumberField("kilobytes_per_camera", group.kilobytesPerCamera),
        NumberField("bytes_per_camera", group.kilobytesPerCamera * 1024),
        tableRate ? NumberField("kilobits_per_second", rate) : NullField("kilobits_per_second"),
        tableRate ? NumberField("kilobits_per_second_total", UInt128{rate} * cameras)
                  : NullField("kilobits_per_second_total"),
        MegabitsField("megabits_per_second", group.perCamera),
        MegabitsField("megabits_per_second_total", group.total));
}

void TotalFields(const TotalFigures& total, UnitBase base, std::vector<ReportField>& fields) {
    StorageFields(total.storage, base, total.cameras, total.kilobytes, fields);
    fields.push_back(MegabitsField("megabits_per_second_total", total.rate));
}

void DiskFields(const DiskRequest& disk, const DiskFigures& figures,
                std::vector<ReportField>& fields) {
    // A level whose rule has an empty name is reported as null, not as an empty label.
    const std::string_view raid = RuleOf(disk.array.raid).name;
    AppendFields(fields, NumberField("disk_bytes", disk.array.diskBytes),
                 NumberField("disks", static_cast<unsigned>(disk.array.disks)),
                 raid.empty() ? NullField("raid") : LabelField("raid", raid),
                 NumberField("usable_bytes", figures.usableBytes));
    // The use is either a retention or a share, never both, so a retention ends the fields here
    // and the list has no used_percent or fits.
    if (const auto* retention = std::get_if<Retention>(&figures.use)) {
        fields.push_back(retention->seconds ? NumberField("retention_seconds", *retention->seconds)
                                            : NullField("retention_seconds"));
        return;
    }
    const auto& share = std::get<DiskShare>(figures.use);
    AppendFields(fields, DecimalField("used_percent", share.usedPercent),
                 BoolField("fits", share.fits));
}

}  // namespace morvane
