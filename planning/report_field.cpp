#include "planning/report_field.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "core/catalogues.h"

namespace morvane {

using Kind = ReportField::Kind;

ReportField::ReportField(std::string_view name, Kind kind, std::string_view text)
    : name_(name), kind_(kind), referred_(text.data() != nullptr ? text : std::string_view("")) {}

ReportField NumberField(std::string_view name, UInt128 value) {
    return {name, [value](char* first) { return WriteWholeNumber(first, value); }};
}

ReportField TextField(std::string_view name, std::string_view text) {
    return {name, Kind::Text, text};
}

ReportField LabelField(std::string_view name, std::string_view text) {
    assert(IsLabel(text));
    return {name, Kind::Label, text};
}

bool IsLabel(std::string_view text) {
    const bool trimmed = !text.empty() && (text.front() == ' ' || text.back() == ' ');
    return !trimmed && std::ranges::none_of(text, [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\' || c == ',';
    });
}

ReportField DecimalField(std::string_view name, std::string_view text) {
    return {name, Kind::Number, text};
}

ReportField BoolField(std::string_view name, bool value) {
    return {name, Kind::Bool, value ? "true" : "false"};
}

ReportField NullField(std::string_view name) {
    return {name, Kind::Null, ""};
}

ReportField MegabitsField(std::string_view name, StreamRate rate) {
    return {name, [rate](char* first) { return WriteMegabits(first, rate); }};
}

ReportField ExactMegabitsField(std::string_view name, std::uint64_t kilobitsPerSecond) {
    return {name, [kilobitsPerSecond](char* first) {
                return WriteExactMegabits(first, kilobitsPerSecond);
            }};
}

void VideoFields(const EstimateSelection& selection, std::vector<ReportField>& fields) {
    const auto value = [](NumericRange range, int index) {
        return static_cast<unsigned>(range.ValueAt(index));
    };
    AppendFields(
        fields, LabelField("standard", VideoStandardLabels()[selection.standard]),
        LabelField("codec", CodecLabels()[selection.codec]),
        LabelField("resolution", ResolutionLabels(selection.standard)[selection.resolution]),
        NumberField("resolution_row", static_cast<unsigned>(selection.resolution)),
        LabelField("quality", QualityNames()[selection.quality]),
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
    AppendFields(
        fields,
        group.customKbps ? ExactMegabitsField("bitrate", *group.customKbps) : NullField("bitrate"),
        NumberField("audio", static_cast<unsigned>(group.audioKbps)));
}

void StorageFields(const std::optional<StorageEstimate>& storage, UnitBase base,
                   std::uint64_t cameras, UInt128 kilobytes, std::vector<ReportField>& fields) {
    AppendFields(fields, storage ? LabelField("value", storage->value) : NullField("value"),
                 storage ? LabelField("unit", storage->unit) : NullField("unit"),
                 NumberField("unit_base", static_cast<unsigned>(base)),
                 NumberField("cameras", cameras), NumberField("kilobytes", kilobytes),
                 NumberField("bytes", kilobytes * 1024));
}

char* WriteMegabits(char* first, StreamRate rate) {
    return WriteQuotient(first, rate.thirdBitsPerSecond, 3'000'000);
}

std::string MegabitsText(StreamRate rate) {
    char text[kDecimalTextCapacity];
    return std::string(text, WriteMegabits(text, rate));
}

char* WriteExactMegabits(char* first, std::uint64_t kilobitsPerSecond) {
    char* end = WriteWholeNumber(first, kilobitsPerSecond / 1000);
    unsigned thousandths = kilobitsPerSecond % 1000;
    if (thousandths == 0) {
        return end;
    }
    *end++ = '.';
    // Without trailing zeros.
    for (unsigned place = 100; thousandths != 0; place /= 10) {
        *end++ = static_cast<char>('0' + thousandths / place);
        thousandths %= place;
    }
    return end;
}

std::string ExactMegabitsText(std::uint64_t kilobitsPerSecond) {
    char text[kDecimalTextCapacity];
    return std::string(text, WriteExactMegabits(text, kilobitsPerSecond));
}

namespace {

// A field as a member, with the comma before it unless it comes first.
char* WriteJsonMember(char* first, const ReportField& field, bool comma) {
    if (comma) {
        *first++ = ',';
    }
    *first++ = '"';
    first = CopyText(first, field.Name());
    *first++ = '"';
    *first++ = ':';
    switch (field.GetKind()) {
        case Kind::Text:
            return JsonWriter::WriteQuoted(first, field.Text());
        case Kind::Label:
            *first++ = '"';
            first = field.CopyText(first);
            *first++ = '"';
            return first;
        case Kind::Null:
            return std::ranges::copy(std::string_view("null"), first).out;
        case Kind::Number:
        case Kind::Bool:
            break;
    }
    return field.CopyText(first);
}

}  // namespace

void WriteJsonFields(JsonWriter& json, const std::vector<ReportField>& fields) {
    if (fields.empty()) {
        return;
    }
    // Room for the most each member can take: ,"name": and its text with every character
    // escaped, or null.
    constexpr std::size_t kNull = 4;
    std::size_t bound = 0;
    for (const ReportField& field : fields) {
        bound += field.Name().size() + 4 +
                 std::max({JsonWriter::QuotedBound(field.Text()), kNull, ReportField::kCopyBound});
    }
    char* end = json.BeginMembers(bound);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        end = WriteJsonMember(end, fields[i], i != 0);
    }
    json.EndMembers(end);
}

char* WriteCsvField(char* first, std::string_view text) {
    const bool splits = std::ranges::any_of(text, [](char c) {
        // Only punctuation and control characters can split a field: letters and digits are
        // passed over with one comparison.
        return c <= ',' && (c == ',' || c == '"' || c == '\r' || c == '\n');
    });
    const bool trimmed = !text.empty() && (text.front() == ' ' || text.back() == ' ');
    if (!splits && !trimmed) {
        return std::ranges::copy(text, first).out;
    }
    *first++ = '"';
    for (const char c : text) {
        *first++ = c;
        if (c == '"') {
            *first++ = '"';
        }
    }
    *first++ = '"';
    return first;
}

}  // namespace morvane
