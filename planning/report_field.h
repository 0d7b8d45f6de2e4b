#pragma once

#include <cstdint>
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

struct ReportField {
    enum class Kind { Text, Number, Bool, Null };

    std::string_view name;
    std::string text;  // a number in JSON form, "true" or "false"; empty for Null
    Kind kind = Kind::Number;
};

ReportField NumberField(std::string_view name, UInt128 value);
ReportField TextField(std::string_view name, std::string_view text);
// A decimal number already in JSON form, such as "13.25".
ReportField DecimalField(std::string_view name, std::string text);
ReportField BoolField(std::string_view name, bool value);
ReportField NullField(std::string_view name);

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
// bytes.
void StorageFields(const std::optional<StorageEstimate>& storage, UnitBase base,
                   std::uint64_t cameras, UInt128 kilobytes, std::vector<ReportField>& fields);

// "8.39": bits a second in Mbit/s of 10^6 bits, rounded half up.
std::string MegabitsText(StreamRate rate);
// "4.5" for 4500 kbit/s: Mbit/s exactly, without trailing zeros.
std::string ExactMegabitsText(std::uint64_t kilobitsPerSecond);

// more after fields, moved.
template <typename... More>
void AppendFields(std::vector<ReportField>& fields, More&&... more) {
    (fields.push_back(std::forward<More>(more)), ...);
}

// Each field as a member of the JSON object being written.
void WriteJsonFields(JsonWriter& json, const std::vector<ReportField>& fields);
// A CSV field, quoted when a reader would otherwise split or trim it, appended to line.
void AppendCsvField(std::string& line, std::string_view text);

}  // namespace morvane
