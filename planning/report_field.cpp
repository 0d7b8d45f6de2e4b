#include "planning/report_field.h"

#include <algorithm>

#include "core/catalogues.h"
#include "planning/field_values.h"

namespace morvane {

using Kind = ReportField::Kind;

ReportField NumberField(std::string_view name, UInt128 value) {
    return {name, WholeNumberText(value), Kind::Number};
}

ReportField TextField(std::string_view name, std::string_view text) {
    return {name, std::string(text), Kind::Text};
}

ReportField DecimalField(std::string_view name, std::string text) {
    return {name, std::move(text), Kind::Number};
}

ReportField BoolField(std::string_view name, bool value) {
    return {name, value ? "true" : "false", Kind::Bool};
}

ReportField NullField(std::string_view name) {
    return {name, "", Kind::Null};
}

void VideoFields(const EstimateSelection& selection, std::vector<ReportField>& fields) {
    const auto value = [](NumericRange range, int index) {
        return static_cast<unsigned>(range.ValueAt(index));
    };
    AppendFields(
        fields, TextField("standard", VideoStandardLabels()[selection.standard]),
        TextField("codec", CodecLabels()[selection.codec]),
        TextField("resolution", ResolutionLabels(selection.standard)[selection.resolution]),
        NumberField("resolution_row", static_cast<unsigned>(selection.resolution)),
        TextField("quality", QualityNames()[selection.quality]),
        NumberField("fps", value(FrameRateRange(selection.standard), selection.fps)),
        NumberField("gap", value(kIntervalRange, selection.gap)));
}

void DurationFields(const EstimateSelection& selection, std::vector<ReportField>& fields) {
    const auto value = [](const DurationList& list, int index) {
        return static_cast<unsigned>(list.range.ValueAt(index));
    };
    AppendFields(fields, NumberField("years", value(kYears, selection.years)),
                 NumberField("months", value(kMonths, selection.months)),
                 NumberField("days", value(kDays, selection.days)),
                 NumberField("hours", value(kHours, selection.hours)),
                 NumberField("minutes", value(kMinutes, selection.minutes)));
}

void ScheduleFields(const RecordingSchedule& schedule, std::vector<ReportField>& fields) {
    AppendFields(fields, NumberField("hours_per_day", static_cast<unsigned>(schedule.hoursPerDay)),
                 NumberField("motion", static_cast<unsigned>(schedule.motionPercent)));
}

void StreamFields(const CameraGroup& group, std::vector<ReportField>& fields) {
    AppendFields(fields,
                 group.customKbps ? DecimalField("bitrate", ExactMegabitsText(*group.customKbps))
                                  : NullField("bitrate"),
                 NumberField("audio", static_cast<unsigned>(group.audioKbps)));
}

void StorageFields(const std::optional<StorageEstimate>& storage, UnitBase base,
                   std::uint64_t cameras, UInt128 kilobytes, std::vector<ReportField>& fields) {
    AppendFields(fields, storage ? TextField("value", storage->value) : NullField("value"),
                 storage ? TextField("unit", storage->unit) : NullField("unit"),
                 NumberField("unit_base", static_cast<unsigned>(base)),
                 NumberField("cameras", cameras), NumberField("kilobytes", kilobytes),
                 NumberField("bytes", kilobytes * 1024));
}

std::string MegabitsText(StreamRate rate) {
    return FormatQuotient(rate.thirdBitsPerSecond, 3'000'000);
}

std::string ExactMegabitsText(std::uint64_t kilobitsPerSecond) {
    const std::string whole = std::to_string(kilobitsPerSecond / 1000);
    std::string decimals = std::to_string(1000 + kilobitsPerSecond % 1000).substr(1);
    decimals.erase(decimals.find_last_not_of('0') + 1);
    return decimals.empty() ? whole : whole + "." + decimals;
}

void WriteJsonFields(JsonWriter& json, const std::vector<ReportField>& fields) {
    for (const ReportField& field : fields) {
        switch (field.kind) {
            case Kind::Text:
                json.Key(field.name).Text(field.text);
                break;
            case Kind::Number:
            case Kind::Bool:
                json.Member(field.name, field.text);
                break;
            case Kind::Null:
                json.Member(field.name, "null");
                break;
        }
    }
}

void AppendCsvField(std::string& line, std::string_view text) {
    const bool splits = std::ranges::any_of(text, [](char c) {
        // Only punctuation and control characters can split a field: letters and digits are
        // passed over with one comparison.
        return c <= ',' && (c == ',' || c == '"' || c == '\r' || c == '\n');
    });
    const bool trimmed = !text.empty() && (text.front() == ' ' || text.back() == ' ');
    if (!splits && !trimmed) {
        line += text;
        return;
    }
    line += '"';
    for (std::size_t quote; (quote = text.find('"')) != std::string_view::npos;) {
        line.append(text.substr(0, quote + 1)).append(1, '"');
        text.remove_prefix(quote + 1);
    }
    line.append(text).append(1, '"');
}

}  // namespace morvane
