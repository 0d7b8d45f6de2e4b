#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace morvane {

// Compact JSON text, written value by value: Key() names the next value inside an object. Keys
// are the program's own names, plain ASCII, and are written as they are.
// Numbers are written from integers or from decimal texts, so totals past 64 bits stay exact.
class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view name);
    // Key(name).Decimal(json) in one piece: a member whose value is already JSON, such as a number.
    JsonWriter& Member(std::string_view name, std::string_view json);
    JsonWriter& Text(std::string_view text);
    JsonWriter& Number(std::uint64_t value);
    // A decimal number already in JSON form, such as "13.25".
    JsonWriter& Decimal(std::string_view text);
    JsonWriter& Bool(bool value);
    JsonWriter& Null();

    // Members of the open object already written as JSON, "name":value with commas between.
    JsonWriter& Members(std::string_view members);
    // text as a JSON string, escaped, written from first; returns the end of what it wrote.
    static char* WriteQuoted(char* first, std::string_view text);
    // The most WriteQuoted writes for text: every character escaped as \u00XX, within quotes.
    static constexpr std::size_t QuotedBound(std::string_view text) { return 6 * text.size() + 2; }

    // Room for a text of about this size, so that a long one is not copied as it grows.
    void Reserve(std::size_t bytes) { json_.reserve(bytes); }
    const std::string& Json() const { return json_; }
    // Forgets the text written so far but keeps its room, so that a long document can be passed
    // on piece by piece (Json(), then Clear()); what follows still gets its commas.
    void Clear() { json_.clear(); }
    // The text with a line end, handed over without a copy: the writer is done.
    std::string Line() &&;

private:
    JsonWriter& Open(char bracket);
    JsonWriter& Close(char bracket);
    JsonWriter& Literal(std::string_view text);
    void BeforeValue();
    void AppendQuoted(std::string_view text);

    std::string json_;
    bool afterValue_ = false;  // a comma must come before the next member or element
};

}  // namespace morvane
