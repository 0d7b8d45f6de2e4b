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

JsonWriter& JsonWriter::Close(char bracket) {
    json_ += bracket;
    afterValue_ = true;
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view name) {
    // Keys are most of a report's text: each goes in with its comma and quotes in one piece.
    constexpr std::size_t kShortKey = 60;
    if (name.size() > kShortKey) {
        BeforeValue();
        json_.append(1, '"').append(name).append("\":");
    } else {
        char piece[kShortKey + 4];
        char* end = piece;
        if (afterValue_) {
            *end++ = ',';
        }
        *end++ = '"';
        end = std::copy(name.begin(), name.end(), end);
        *end++ = '"';
        *end++ = ':';
        json_.append(piece, static_cast<std::size_t>(end - piece));
    }
    afterValue_ = false;
    return *this;
}

JsonWriter& JsonWriter::Member(std::string_view name, std::string_view json) {
    char piece[128];
    if (name.size() + json.size() + 4 > sizeof piece) {
        return Key(name).Decimal(json);
    }
    char* end = piece;
    if (afterValue_) {
        *end++ = ',';
    }
    *end++ = '"';
    end = std::copy(name.begin(), name.end(), end);
    *end++ = '"';
    *end++ = ':';
    end = std::copy(json.begin(), json.end(), end);
    json_.append(piece, static_cast<std::size_t>(end - piece));
    afterValue_ = true;
    return *this;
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

std::string JsonWriter::Take() {
    return std::exchange(json_, {});
}

std::string JsonWriter::Line() && {
    json_ += '\n';
    return std::move(json_);
}

void JsonWriter::AppendQuoted(std::string_view text) {
    constexpr char kHex[] = "0123456789abcdef";
    const auto needsEscape = [](char c) {
        return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
    };
    json_ += '"';
    while (!text.empty()) {
        // Plain runs go in whole; only the characters JSON reserves are escaped one by one.
        const auto run =
            static_cast<std::size_t>(std::ranges::find_if(text, needsEscape) - text.begin());
        json_.append(text.substr(0, run));
        if (run == text.size()) {
            break;
        }
        const char c = text[run];
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20) {
            json_ += "\\u00";
            json_ += kHex[byte >> 4];
            json_ += kHex[byte & 0xF];
        } else {
            json_ += '\\';
            json_ += c;
        }
        text.remove_prefix(run + 1);
    }
    json_ += '"';
}

}  // namespace morvane
