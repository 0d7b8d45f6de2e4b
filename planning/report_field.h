#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogues.h"
#include "core/decimal_text.h"
#include "core/exact_storage.h"
#include "core/recording_plan.h"
#include "text/json_writer.h"

// The named values behind the reports, in the order JSON and CSV give them; the names are the JSON
// members and the CSV columns.
namespace morvane {

// A field holds a number's or a label's text in place and refers to any other text held
// elsewhere, so that a report of a million rows allocates nothing per field; such a text must
// outlive the fields made of it.
class ReportField {
public:
    // A label is a text of the program's own, such as a list's entry or a unit, which neither
    // JSON nor CSV escapes or quotes.
    enum class Kind { Text, Label, Number, Bool, Null };

    ReportField(std::string_view name, Kind kind, std::string_view text);
    // A field whose text write puts in place, at most kDecimalTextCapacity characters.
    template <std::invocable<char*> Write>
    ReportField(std::string_view name, Kind kind, Write write) : name_(name), kind_(kind) {
        length_ = static_cast<std::uint8_t>(write(digits_) - digits_);
    }

    std::string_view Name() const { return name_; }
    Kind GetKind() const { return kind_; }
    // A number in JSON form, "true" or "false"; empty for Null.
    std::string_view Text() const {
        return referred_.data() != nullptr ? referred_ : std::string_view(digits_, length_);
    }

private:
    std::string_view name_;
    Kind kind_;
    std::string_view referred_;
    std::uint8_t length_ = 0;
    char digits_[kDecimalTextCapacity];
};

ReportField NumberField(std::string_view name, UInt128 value);
// Refers to text.
ReportField TextField(std::string_view name, std::string_view text);
// Text that holds no character that JSON escapes or CSV quotes, nor ends in a space; held in place
// when it fits, as a label is often made for the field (a storage figure's value).
ReportField LabelField(std::string_view name, std::string_view text);
// Whether text can be a label.
bool IsLabel(std::string_view text);
// A decimal number already in JSON form, such as "13.25"; refers to text.
ReportField DecimalField(std::string_view name, std::string_view text);
ReportField BoolField(std::string_view name, bool value);
ReportField NullField(std::string_view name);
// Bits a second in Mbit/s, as MegabitsText gives them.
ReportField MegabitsField(std::string_view name, StreamRate rate);
// kbit/s in Mbit/s, as ExactMegabitsText gives them.
ReportField ExactMegabitsField(std::string_view name, std::uint64_t kilobitsPerSecond);

// "8.39": bits a second in Mbit/s of 10^6 bits, rounded half up.
std::string MegabitsText(StreamRate rate);
// "4.5" for 4500 kbit/s: Mbit/s exactly, without trailing zeros.
std::string ExactMegabitsText(std::uint64_t kilobitsPerSecond);
// The same texts written in place, as WriteQuotient does.
char* WriteMegabits(char* first, StreamRate rate);
char* WriteExactMegabits(char* first, std::uint64_t kilobitsPerSecond);

// Receives a report's named values one by one: FieldList keeps them as ReportFields, JsonMembers
// and CsvCells write them straight into a row's text. Each takes Number, Label, Text, Decimal,
// Bool, Null, Megabits and ExactMegabits with the name and value the factories above take.
class FieldList {
public:
    explicit FieldList(std::vector<ReportField>& fields) : fields_(fields) {}
    void Number(std::string_view name, UInt128 value) {
        fields_.push_back(NumberField(name, value));
    }
    void Label(std::string_view name, std::string_view text) {
        fields_.push_back(LabelField(name, text));
    }
    void Text(std::string_view name, std::string_view text) {
        fields_.push_back(TextField(name, text));
    }
    void Decimal(std::string_view name, std::string_view text) {
        fields_.push_back(DecimalField(name, text));
    }
    void Bool(std::string_view name, bool value) { fields_.push_back(BoolField(name, value)); }
    void Null(std::string_view name) { fields_.push_back(NullField(name)); }
    void Megabits(std::string_view name, StreamRate rate) {
        fields_.push_back(MegabitsField(name, rate));
    }
    void ExactMegabits(std::string_view name, std::uint64_t kilobitsPerSecond) {
        fields_.push_back(ExactMegabitsField(name, kilobitsPerSecond));
    }

private:
    std::vector<ReportField>& fields_;
};

// The text of one row, written in place; its room is kept from row to row.
class RowText {
public:
    void Clear() { used_ = 0; }
    // Where to write at most bytes more characters; Advance then keeps what was written.
    char* Room(std::size_t bytes) {
        if (text_.size() - used_ < bytes) {
            text_.resize(std::max(2 * text_.size(), used_ + bytes));
        }
        return text_.data() + used_;
    }
    void Advance(const char* end) { used_ = static_cast<std::size_t>(end - text_.data()); }
    void Append(std::string_view text) {
        Advance(std::copy(text.begin(), text.end(), Room(text.size())));
    }
    std::string_view Text() const { return {text_.data(), used_}; }

private:
    std::string text_;
    std::size_t used_ = 0;
};

// Writes each field as a member of a JSON object, "name":value, with commas between.
class JsonMembers {
public:
    // afterMember: members already stand before these, which then start with a comma.
    explicit JsonMembers(RowText& row, bool afterMember = false)
        : row_(row), afterMember_(afterMember) {}
    void Number(std::string_view name, UInt128 value) {
        Put(name, kDecimalTextCapacity,
            [value](char* first) { return WriteWholeNumber(first, value); });
    }
    void Label(std::string_view name, std::string_view text);
    void Text(std::string_view name, std::string_view text);
    void Decimal(std::string_view name, std::string_view text);
    void Bool(std::string_view name, bool value) { Decimal(name, value ? "true" : "false"); }
    void Null(std::string_view name) { Decimal(name, "null"); }
    void Megabits(std::string_view name, StreamRate rate) {
        Put(name, kDecimalTextCapacity, [rate](char* first) { return WriteMegabits(first, rate); });
    }
    void ExactMegabits(std::string_view name, std::uint64_t kilobitsPerSecond);
    // Members written before by a JsonMembers made with afterMember; never the first ones.
    void Written(std::string_view members);
    // Opens an object as the next member: its members go to the JsonMembers returned, and
    // CloseObject ends it.
    JsonMembers OpenObject(std::string_view name);
    void CloseObject();

private:
    // ,"name": and the value write puts after it, at most valueBound characters.
    template <typename Write>
    void Put(std::string_view name, std::size_t valueBound, Write write) {
        char* first = row_.Room(name.size() + 4 + valueBound);
        if (afterMember_) {
            *first++ = ',';
        }
        afterMember_ = true;
        *first++ = '"';
        first = std::copy(name.begin(), name.end(), first);
        *first++ = '"';
        *first++ = ':';
        row_.Advance(write(first));
    }

    RowText& row_;
    bool afterMember_;
};

// Writes each field as a CSV cell, in the order given: the names are the header's, written once.
class CsvCells {
public:
    // afterCell: cells already stand before these, which then start with a comma.
    explicit CsvCells(RowText& row, bool afterCell = false) : row_(row), afterCell_(afterCell) {}
    void Number(std::string_view, UInt128 value) {
        Put(kDecimalTextCapacity, [value](char* first) { return WriteWholeNumber(first, value); });
    }
    void Label(std::string_view, std::string_view text) { Plain(text); }
    void Text(std::string_view, std::string_view text);
    void Decimal(std::string_view, std::string_view text) { Plain(text); }
    void Bool(std::string_view, bool value) { Plain(value ? "true" : "false"); }
    void Null(std::string_view) { Plain(""); }
    void Megabits(std::string_view, StreamRate rate) {
        Put(kDecimalTextCapacity, [rate](char* first) { return WriteMegabits(first, rate); });
    }
    void ExactMegabits(std::string_view, std::uint64_t kilobitsPerSecond);
    // Cells written before by a CsvCells made with afterCell; never the first ones.
    void Written(std::string_view cells);

private:
    void Plain(std::string_view text);
    // The comma and the cell write puts after it, at most cellBound characters.
    template <typename Write>
    void Put(std::size_t cellBound, Write write) {
        char* first = row_.Room(cellBound + 1);
        if (afterCell_) {
            *first++ = ',';
        }
        afterCell_ = true;
        row_.Advance(write(first));
    }

    RowText& row_;
    bool afterCell_;
};

// What fill gives a CsvCells or JsonMembers made with afterMember, as a text that Written takes.
template <typename Fields, typename Fill>
std::string WrittenFields(Fill fill) {
    RowText row;
    Fields fields(row, true);
    fill(fields);
    return std::string(row.Text());
}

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

// more after fields, moved.
template <typename... More>
void AppendFields(std::vector<ReportField>& fields, More&&... more) {
    (fields.push_back(std::forward<More>(more)), ...);
}

// Each field as a member of the JSON object being written.
void WriteJsonFields(JsonWriter& json, const std::vector<ReportField>& fields);
// The most a CSV field of this text takes: every character a quote, doubled, within quotes,
// after the mark that keeps a formula a text.
constexpr std::size_t CsvFieldBound(std::string_view text) {
    return 2 * text.size() + 3;
}
// A CSV field, quoted when a reader would otherwise split or trim it, and marked as a text when a
// spreadsheet would run it (see StartsAsFormula), written from first; returns the end of what it
// wrote.
char* WriteCsvField(char* first, std::string_view text);
// The same, appended to out.
void AppendCsvField(std::string& out, std::string_view text);

}  // namespace morvane
