/*
 * Builds the named values of a report and the Mbit/s texts they show. Numbers, rates and short
 * labels are written into the field's own buffer through the constructor that takes a callable;
 * other texts are only referred to. ReportField::Text tells the two apart by whether referred_ has
 * a data pointer.
 */
#include "planning/report_field.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace morvane {

using Kind = ReportField::Kind;

// A text without a data pointer is replaced by "", because a null pointer in referred_ would send
// Text() to digits_, which this constructor leaves unset.
ReportField::ReportField(std::string_view name, Kind kind, std::string_view text)
    : name_(name), kind_(kind), referred_(text.data() != nullptr ? text : std::string_view("")) {}

ReportField NumberField(std::string_view name, UInt128 value) {
    return {name, Kind::Number, [value](char* first) { return WriteWholeNumber(first, value); }};
}

ReportField TextField(std::string_view name, std::string_view text) {
    return {name, Kind::Text, text};
}

// A label that fits is copied, so its source may go once the field is made. A longer one is
// referred to and its source must outlive the field.
ReportField LabelField(std::string_view name, std::string_view text) {
    assert(IsLabel(text));
    if (text.size() > kDecimalTextCapacity) {
        return {name, Kind::Label, text};
    }
    return {name, Kind::Label, [text](char* first) {
                std::memcpy(first, text.data(), text.size());
                return first + text.size();
            }};
}

// An empty text passes, and so do UTF-8 bytes from 0x80 up: without the unsigned cast, a signed
// char would put them below 0x20.
bool IsLabel(std::string_view text) {
    const bool trimmed = !text.empty() && (text.front() == ' ' || text.back() == ' ');
    return !trimmed && std::none_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\' || c == ',';
    });
}

ReportField DecimalField(std::string_view name, std::string_view text) {
    return {name, Kind::Number, text};
}

// The literals live as long as the program, so referring to them is enough.
ReportField BoolField(std::string_view name, bool value) {
    return {name, Kind::Bool, value ? "true" : "false"};
}

ReportField NullField(std::string_view name) {
    return {name, Kind::Null, ""};
}

ReportField MegabitsField(std::string_view name, StreamRate rate) {
    return {name, Kind::Number, [rate](char* first) { return WriteMegabits(first, rate); }};
}

ReportField ExactMegabitsField(std::string_view name, std::uint64_t kilobitsPerSecond) {
    return {name, Kind::Number, [kilobitsPerSecond](char* first) {
                return WriteExactMegabits(first, kilobitsPerSecond);
            }};
}

char* WriteMegabits(char* first, StreamRate rate) {
    return WriteQuotient(first, rate.parts, kRatePartsPerBit * 1'000'000);
}

std::string MegabitsText(StreamRate rate) {
    char text[kDecimalTextCapacity];
    return std::string(text, WriteMegabits(text, rate));
}

// The digits go out from the hundreds down until nothing remains: 4050 gives "4", then 50 / 100 =
// 0 and 50 / 10 = 5, so "4.05". The remainder is 0 after place 1 at the latest, so place never
// divides as 0.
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

}  // namespace morvane
