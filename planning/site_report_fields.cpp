#include "planning/site_report_fields.h"

#include <optional>

namespace morvane {
namespace {

template <typename T, typename Field>
ReportField OrNull(std::string_view name, const std::optional<T>& value, Field field) {
    return value ? field(name, *value) : NullField(name);
}

ReportField WholeOrNull(std::string_view name, const std::optional<UInt128>& value) {
    return OrNull(name, value, NumberField);
}

}  // namespace

void RecorderFields(const Recorder& recorder, const RecorderFigures& figures,
                    std::vector<ReportField>& fields) {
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
        FieldList list(fields);
        TargetFields(*total.target, base, list);
    }
    AppendFields(fields, NumberField("streams", total.streams),
                 MegabitsField("megabits_per_second_worst", total.rateWorst));
    if (total.target) {
        fields.push_back(NumberField("needed_bytes_worst", total.target->bytesWorst));
    }
}

std::string_view CheckName(SiteCheckKind kind) {
    return kind == SiteCheckKind::RetentionKept ? "retention_kept" : "bandwidth_within_limit";
}

}  // namespace morvane
