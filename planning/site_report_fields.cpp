/*
 * Builds the flat lists of named values that describe recorders, their offers and the site's
 * totals. Each function appends to the caller's list, so callers chain them and the order of calls
 * is the order in the report. Most values that may be missing become a null field under their
 * name, while figures that exist only with a target retention are left out altogether.
 */
#include "planning/site_report_fields.h"

#include <optional>

#include "planning/money.h"

namespace morvane {
namespace {

// field is the function that makes the field, called only when there is a value, so it need not
// handle a missing one.
template <typename T, typename Field>
ReportField OrNull(std::string_view name, const std::optional<T>& value, Field field) {
    return value ? field(name, *value) : NullField(name);
}

ReportField WholeOrNull(std::string_view name, const std::optional<UInt128>& value) {
    return OrNull(name, value, NumberField);
}

ReportField MoneyOrNull(std::string_view name, const std::optional<UInt128>& cents) {
    return cents ? LabelField(name, MoneyText(*cents)) : NullField(name);
}

// Precondition: the value is not negative, as the cast would turn -1 into 4294967295.
std::optional<UInt128> Whole(const std::optional<int>& value) {
    return value ? std::optional<UInt128>(static_cast<unsigned>(*value)) : std::nullopt;
}

}  // namespace

// The prices are the recorder's own, as the site gives them, while the costs and the rebuild
// figures were worked out in the offer.
void OfferFields(const Recorder& recorder, const RecorderOffer& offer,
                 std::vector<ReportField>& fields) {
    AppendFields(
        fields, WholeOrNull("bays", Whole(recorder.bays)), BoolField("failover", recorder.failover),
        NumberField("rebuild_mb_per_s", static_cast<unsigned>(recorder.rebuildMbPerSecond)),
        WholeOrNull("rebuild_seconds", offer.rebuildSeconds),
        WholeOrNull("redundancy_left_while_rebuilding", Whole(offer.redundancyLeftWhileRebuilding)),
        MoneyOrNull("price", recorder.priceCents),
        MoneyOrNull("disk_price", recorder.diskPriceCents), MoneyOrNull("cost", offer.costCents),
        MoneyOrNull("cost_needed", offer.costNeededCents));
}

// Both columns come from the one optional, so they are filled together or null together, and both
// are appended either way to keep a table's rows aligned.
void DiskSizeFittingCells(const RecorderOffer& offer, std::vector<ReportField>& fields) {
    const std::optional<DiskSizeFitting>& fitting = offer.diskSizeFitting;
    AppendFields(
        fields,
        WholeOrNull("disk_size_fitting_disk_bytes",
                    fitting ? std::optional(fitting->diskBytes) : std::nullopt),
        WholeOrNull("disk_size_fitting_disks", fitting ? Whole(fitting->disks) : std::nullopt));
}

void OfferTotalFields(const OfferTotals& total, std::vector<ReportField>& fields) {
    AppendFields(fields, MoneyOrNull("cost", total.costCents),
                 MoneyOrNull("cost_needed", total.costNeededCents),
                 MoneyOrNull("cost_per_camera", total.costPerCameraCents));
}

// The fields come in three runs: those every recorder has, those of the target, and the worst-case
// ones from RecorderWorstFields.
void RecorderFields(const Recorder& recorder, const RecorderFigures& figures,
                    std::vector<ReportField>& fields) {
    // A level whose rule has an empty name is reported as null.
    const std::string_view raid = RuleOf(recorder.array.raid).name;
    AppendFields(fields, TextField("name", recorder.name), NumberField("cameras", figures.cameras),
                 MegabitsField("megabits_per_second_total", figures.incoming),
                 OrNull("max_mbps", recorder.maxKbps, ExactMegabitsField),
                 OrNull("bandwidth_kept", figures.bandwidthKept, BoolField),
                 NumberField("disk_bytes", recorder.array.diskBytes),
                 NumberField("disks", static_cast<unsigned>(recorder.array.disks)),
                 raid.empty() ? NullField("raid") : DecimalField("raid", raid),
                 NumberField("hot_spares", static_cast<unsigned>(recorder.hotSpares)),
                 NumberField("reserve", static_cast<unsigned>(recorder.reservePercent)),
                 NumberField("usable_bytes", figures.usableBytes),
                 NumberField("recording_bytes", figures.recordingBytes),
                 WholeOrNull("retention_seconds", figures.retentionSeconds));
    // Without a target these four fields are missing, not null. With one, disks_needed and
    // bays_needed can still be null, when the target has no count for them.
    if (const std::optional<RecorderTarget>& target = figures.target) {
        const auto count = [](const std::optional<int>& disks) -> std::optional<UInt128> {
            return disks ? std::optional<UInt128>(static_cast<unsigned>(*disks)) : std::nullopt;
        };
        AppendFields(fields, NumberField("needed_bytes", target->neededBytes),
                     BoolField("target_kept", target->targetKept),
                     WholeOrNull("disks_needed", count(target->disksNeeded)),
                     WholeOrNull("bays_needed", count(target->baysNeeded)));
    }
    RecorderWorstFields(figures, fields);
}

// RecorderFields calls this last, so its fields end a recorder's run. needed_bytes_worst follows
// the same rule as needed_bytes: it is there only with a target.
void RecorderWorstFields(const RecorderFigures& figures, std::vector<ReportField>& fields) {
    AppendFields(fields, NumberField("streams", figures.streams),
                 MegabitsField("megabits_per_second_worst", figures.incomingWorst),
                 WholeOrNull("retention_seconds_worst", figures.retentionSecondsWorst));
    if (figures.target) {
        fields.push_back(NumberField("needed_bytes_worst", figures.target->neededBytesWorst));
    }
}

void SiteTotalFields(const SiteFigures& figures, UnitBase base, std::vector<ReportField>& fields) {
    const SiteTotals& total = figures.total;
    AppendFields(fields, NumberField("cameras", total.cameras),
                 MegabitsField("megabits_per_second_total", total.rate),
                 NumberField("usable_bytes", total.usableBytes),
                 NumberField("recording_bytes", total.recordingBytes));
    if (total.target) {
        // FieldList lets the TargetFields template write into this vector, so the target's fields
        // land between recording_bytes and streams.
        FieldList list(fields);
        TargetFields(*total.target, base, list);
    }
    AppendFields(fields, NumberField("streams", total.streams),
                 MegabitsField("megabits_per_second_worst", total.rateWorst));
    // The target is tested a second time because streams and the worst-case rate, which are there
    // with or without it, stand between its two parts.
    if (total.target) {
        fields.push_back(NumberField("needed_bytes_worst", total.target->bytesWorst));
    }
}

// These names are the values that stand in the report, so changing one changes the output. The
// switch covers every kind and has no default; the empty name after it is reached only by a value
// that is none of them.
std::string_view CheckName(SiteCheckKind kind) {
    switch (kind) {
        case SiteCheckKind::RetentionKept:
            return "retention_kept";
        case SiteCheckKind::BandwidthWithinLimit:
            return "bandwidth_within_limit";
        case SiteCheckKind::DisksFitBays:
            return "disks_fit_bays";
        case SiteCheckKind::BaysKept:
            return "bays_kept";
        case SiteCheckKind::FailoverCovers:
            return "failover_covers";
    }
    return {};
}

}  // namespace morvane
