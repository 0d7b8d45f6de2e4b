#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/decimal_text.h"
#include "core/recording_plan.h"

// A named value of a report, as JSON and CSV give it: the name is the JSON member and the CSV
// column.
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

// more after fields, moved.
template <typename... More>
void AppendFields(std::vector<ReportField>& fields, More&&... more) {
    (fields.push_back(std::forward<More>(more)), ...);
}

}  // namespace morvane
