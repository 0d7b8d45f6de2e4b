#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/decimal_text.h"
#include "core/exact_storage.h"
#include "core/recording_plan.h"
#include "text/json_writer.h"

// The named values behind the reports, in the order JSON and CSV give them; the names are the JSON
// members and the CSV columns.
namespace morvane {

// Copies text to first and returns its end. A report copies many short texts: up to 32
// characters they go in two overlapping pieces of fixed size, without a call.
inline char* CopyText(char* first, std::string_view text) {
    const std::size_t size = text.size();
    const char* source = text.data();
    const auto twoPieces = [&]<std::size_t kPiece>() {
        std::memcpy(first, source, kPiece);
        std::memcpy(first + size - kPiece, source + size - kPiece, kPiece);
    };
    if (size >= 16 && size <= 32) {
        twoPieces.template operator()<16>();
    } else if (size >= 8 && size < 16) {
        twoPieces.template operator()<8>();
    } else if (size >= 4 && size < 8) {
        twoPieces.template operator()<4>();
    } else {
        std::memcpy(first, source, size);
    }
    return first + size;
}

// A field holds a number's text in place and refers to a text held elsewhere, so that a report
// of a million rows allocates nothing per field; a text must outlive the fields made of it.
class ReportField {
public:
    // A label is a text of the program's own, such as a list's entry or a unit, which neither
    // JSON nor CSV escapes or quotes.
    enum class Kind { Text, Label, Number, Bool, Null };

    ReportField(std::string_view name, Kind kind, std::string_view text);
    // A field whose text write puts in place, at most kDecimalTextCapacity characters.
    template <std::invocable<char*> Write>
    ReportField(std::string_view name, Write write) : name_(name), kind_(Kind::Number) {
        length_ = static_cast<std::uint8_t>(write(digits_) - digits_);
    }

    std::string_view Name() const { return name_; }
    Kind GetKind() const { return kind_; }
    // A number in JSON form, "true" or "false"; empty for Null.
    std::string_view Text() const {
        return referred_.data() != nullptr ? referred_ : std::string_view(digits_, length_);
    }
    // Copies Text() to first and returns its end; a number in place is copied in one piece of
    // kCopyBound characters, so the room from first must allow for that many.
    char* CopyText(char* first) const {
        if (referred_.data() != nullptr) {
            return morvane::CopyText(first, referred_);
        }
        std::memcpy(first, digits_, kCopyBound);
        return first + length_;
    }
    static constexpr std::size_t kCopyBound = kDecimalTextCapacity;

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
// Refers to text, which holds no character that JSON escapes or CSV quotes, nor ends in a space.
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

// Each of these appends its fields to a report's list, which a report keeps from row to row.

// The video a group records, as understood: standard, codec, resolution and its row, quality,
// fps and gap.
void VideoFields(const EstimateSelection& selection, std::vector<ReportField>& fields);
// The duration of the selection: years, months, days, hours and minutes.
void DurationFields(const EstimateSelection& selection, std::vector<ReportField>& fields);
// hours_per_day and motion.
void ScheduleFields(const RecordingSchedule& schedule, std::vector<ReportField>& fields);
// A measured bit rate in Mbit/s (null for the table's) and the audio in kbit/s.
void StreamFields(const CameraGroup& group, std::vector<ReportField>& fields);
// The figure as shown (null when none is), its unit base, the cameras, and its kilobytes and
// bytes. The fields refer to storage.
void StorageFields(const std::optional<StorageEstimate>& storage, UnitBase base,
                   std::uint64_t cameras, UInt128 kilobytes, std::vector<ReportField>& fields);

// "8.39": bits a second in Mbit/s of 10^6 bits, rounded half up.
std::string MegabitsText(StreamRate rate);
// "4.5" for 4500 kbit/s: Mbit/s exactly, without trailing zeros.
std::string ExactMegabitsText(std::uint64_t kilobitsPerSecond);
// The same texts written in place, as WriteQuotient does.
char* WriteMegabits(char* first, StreamRate rate);
char* WriteExactMegabits(char* first, std::uint64_t kilobitsPerSecond);

// more after fields, moved.
template <typename... More>
void AppendFields(std::vector<ReportField>& fields, More&&... more) {
    (fields.push_back(std::forward<More>(more)), ...);
}

// Each field as a member of the JSON object being written.
void WriteJsonFields(JsonWriter& json, const std::vector<ReportField>& fields);
// The most a CSV field of this text takes: every character a quote, doubled, within quotes.
constexpr std::size_t CsvFieldBound(std::string_view text) {
    return 2 * text.size() + 2;
}
// A CSV field, quoted when a reader would otherwise split or trim it, written from first; returns
// the end of what it wrote.
char* WriteCsvField(char* first, std::string_view text);

}  // namespace morvane
