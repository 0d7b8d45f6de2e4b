/*
 * Turns a camera group's selection and the calculated figures for groups, totals and disks into
 * ordered lists of named fields. Each value is already text when it enters a field, and the kind
 * beside it keeps numbers, text, booleans and missing values apart. Group and total lists both
 * begin with the shared storage fields and then append their rates; selection and disk lists are
 * built on their own.
 */
#include "cli/report_fields.h"

#include "cli/option_values.h"
#include "core/catalogues.h"

namespace morvane {
namespace {

using Kind = ReportField::Kind;

// Signed settings are cast to unsigned before they come here, because a negative int would become
// a huge 128-bit number.
ReportField Number(std::string_view name, UInt128 value) {
    return {name, WholeNumberText(value), Kind::Number};
}

ReportField Text(std::string_view name, std::string_view text) {
    return {name, std::string(text), Kind::Text};
}

ReportField Decimal(std::string_view name, std::string text) {
    return {name, std::move(text), Kind::Number};
}

// The kind alone marks the value as missing; a Text field with no characters would be a present
// but empty string.
ReportField Null(std::string_view name) {
    return {name, "", Kind::Null};
}

std::vector<ReportField> StorageFields(const std::optional<StorageEstimate>& storage, UnitBase base,
                                       std::uint64_t cameras, UInt128 kilobytes) {
    // Value and unit go null together when there is no estimate, while the exact counts remain.
    // Bytes use 1024 per kilobyte whatever the base: 5 kilobytes give 5120 even when unit_base is
    // 1000.
    return {
        storage ? Text("value", storage->value) : Null("value"),
        storage ? Text("unit", storage->unit) : Null("unit"),
        Number("unit_base", static_cast<unsigned>(base)),
        Number("cameras", cameras),
        Number("kilobytes", kilobytes),
        Number("bytes", kilobytes * 1024),
    };
}

}  // namespace

std::vector<ReportField> SelectionFields(const CameraGroup& group) {
    const EstimateSelection& selection = group.selection;
    // A selection holds list positions, not amounts: fps position 24 reports 25, and gap position
    // 0 reports 2.
    const auto value = [](NumericRange range, int index) {
        return static_cast<unsigned>(range.ValueAt(index));
    };
    // Resolution labels depend on the standard, so resolution_row also gives the position, which
    // both standards share.
    return {
        Text("standard", VideoStandardLabels()[selection.standard]),
        Text("codec", CodecLabels()[selection.codec]),
        Text("resolution", ResolutionLabels(selection.standard)[selection.resolution]),
        Number("resolution_row", static_cast<unsigned>(selection.resolution)),
        Text("quality", QualityName(selection.quality)),
        Number("fps", value(FrameRateRange(selection.standard), selection.fps)),
        Number("gap", value(kIntervalRange, selection.gap)),
        Number("years", value(kYears.range, selection.years)),
        Number("months", value(kMonths.range, selection.months)),
        Number("days", value(kDays.range, selection.days)),
        Number("hours", value(kHours.range, selection.hours)),
        Number("minutes", value(kMinutes.range, selection.minutes)),
        Number("hours_per_day", static_cast<unsigned>(group.schedule.hoursPerDay)),
        Number("motion", static_cast<unsigned>(group.schedule.motionPercent)),
    };
}

std::vector<ReportField> GroupFields(const GroupFigures& group, UnitBase base) {
    const auto cameras = static_cast<std::uint64_t>(group.group->cameras);
    const auto rate = static_cast<unsigned>(EffectiveRateKbps(group.group->selection));
    std::vector<ReportField> fields = StorageFields(group.storage, base, cameras, group.kilobytes);
    // The rate is widened to 128 bits before it is multiplied, so a large camera count cannot
    // overflow the product.
    fields.insert(fields.end(), {
                                    Number("kilobytes_per_camera", group.kilobytesPerCamera),
                                    Number("bytes_per_camera", group.kilobytesPerCamera * 1024),
                                    Number("kilobits_per_second", rate),
                                    Number("kilobits_per_second_total", UInt128{rate} * cameras),
                                    Decimal("megabits_per_second", MegabitsText(group.perCamera)),
                                    Decimal("megabits_per_second_total", MegabitsText(group.total)),
                                });
    return fields;
}

std::vector<ReportField> TotalFields(const TotalFigures& total, UnitBase base) {
    std::vector<ReportField> fields =
        StorageFields(total.storage, base, total.cameras, total.kilobytes);
    fields.push_back(Decimal("megabits_per_second_total", MegabitsText(total.rate)));
    return fields;
}

std::vector<ReportField> DiskFields(const DiskRequest& disk, const DiskFigures& figures) {
    const std::string_view raid = RuleOf(disk.array.raid).name;
    std::vector<ReportField> fields = {
        Number("disk_bytes", disk.array.diskBytes),
        Number("disks", static_cast<unsigned>(disk.array.disks)),
        raid.empty() ? Null("raid") : Text("raid", raid),
        Number("usable_bytes", figures.usableBytes),
    };
    // The list carries either the retention field or the used_percent and fits pair, never both.
    if (const auto* retention = std::get_if<Retention>(&figures.use)) {
        // Tests whether a duration is present, not its size, so 0 seconds is reported as the
        // number 0.
        fields.push_back(retention->seconds ? Number("retention_seconds", *retention->seconds)
                                            : Null("retention_seconds"));
        return fields;
    }
    const auto& share = std::get<DiskShare>(figures.use);
    fields.push_back(Decimal("used_percent", share.usedPercent));
    fields.push_back({"fits", share.fits ? "true" : "false", Kind::Bool});
    return fields;
}

}  // namespace morvane
