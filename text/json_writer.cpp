/*
 * Appends JSON to one string, with the flag afterValue_ deciding where commas go. Keys and values
 * pass through BeforeValue; an opening bracket or a key clears the flag, and a finished value or
 * closing bracket sets it. Nesting is not tracked, so callers must pair Begin with End and write a
 * key before each value in an object.
 */
#include "text/json_writer.h"

#include <algorithm>
#include <utility>

namespace morvane {

JsonWriter& JsonWriter::BeginObject() {
    return Open('{');
}

JsonWriter& JsonWriter::EndObject() {
    return Close('}');
}

JsonWriter& JsonWriter::BeginArray() {
    return Open('[');
}

JsonWriter& JsonWriter::EndArray() {
    return Close(']');
}

JsonWriter& JsonWriter::Open(char bracket) {
    BeforeValue();
    json_ += bracket;
    afterValue_ = false;
    return *this;
}

// Skips BeforeValue, as no comma may stand before a closing bracket. The closed container then
// counts as a finished value.
JsonWriter& JsonWriter::Close(char bracket) {
    json_ += bracket;
    afterValue_ = true;
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view name) {
    // The comma goes before the key, never between key and value: a second member "b" after "a":1
    // gives "a":1,"b":2.
    BeforeValue();
    json_.append(1, '"').append(name).append("\":");
    afterValue_ = false;
    return *this;
}

JsonWriter& JsonWriter::Member(std::string_view name, std::string_view json) {
    return Key(name).Decimal(json);
}

JsonWriter& JsonWriter::Members(std::string_view members) {
    // Empty members must not reach Literal, which would write a comma with nothing after it.
    return members.empty() ? *this : Literal(members);
}

JsonWriter& JsonWriter::Text(std::string_view text) {
    BeforeValue();
    AppendQuoted(text);
    afterValue_ = true;
    return *this;
}

JsonWriter& JsonWriter::Number(std::uint64_t value) {
    return Decimal(std::to_string(value));
}

JsonWriter& JsonWriter::Decimal(std::string_view text) {
    return Literal(text);
}

JsonWriter& JsonWriter::Bool(bool value) {
    return Literal(value ? "true" : "false");
}

JsonWriter& JsonWriter::Null() {
    return Literal("null");
}

JsonWriter& JsonWriter::Literal(std::string_view text) {
    BeforeValue();
    json_ += text;
    afterValue_ = true;
    return *this;
}

void JsonWriter::BeforeValue() {
    if (afterValue_) {
        json_ += ',';
    }
}

std::string JsonWriter::Line() && {
    json_ += '\n';
    return std::move(json_);
}

char* JsonWriter::WriteQuoted(char* first, std::string_view text) {
    constexpr char kHex[] = "0123456789abcdef";
    *first++ = '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20) {
            first = std::copy_n("\\u00", 4, first);
            *first++ = kHex[byte >> 4];
            *first++ = kHex[byte & 0xF];
            continue;
        }
        if (c == '"' || c == '\\') {
            *first++ = '\\';
        }
        *first++ = c;
    }
    *first++ = '"';
    return first;
}

void JsonWriter::AppendQuoted(std::string_view text) {
    const std::size_t start = json_.size();
    // Grows to the worst case first, then cuts back to what was written: three characters get 20
    // bytes, but "abc" keeps 5. The text must not point into json_, which may move here.
    json_.resize(start + QuotedBound(text));
    const char* end = WriteQuoted(json_.data() + start, text);
    json_.resize(static_cast<std::size_t>(end - json_.data()));
}

}  // namespace morvane
