/*
 * Writes named values as JSON members or CSV cells straight into a row's text. Each value goes
 * through Put with an upper bound on its length and a callable that writes it and returns its end;
 * Put makes the room, adds the separator and keeps what was written. A bound that is too small
 * would let the callable write past that room.
 */
#include "planning/report_writers.h"

#include <algorithm>
#include <cassert>

#include "planning/spreadsheet_text.h"

namespace morvane {

using Kind = ReportField::Kind;

void WriteJsonFields(JsonWriter& json, const std::vector<ReportField>& fields) {
    RowText row;
    JsonMembers members(row);
    for (const ReportField& field : fields) {
        switch (field.GetKind()) {
            case Kind::Text:
                members.Text(field.Name(), field.Text());
                break;
            case Kind::Label:
                members.Label(field.Name(), field.Text());
                break;
            case Kind::Null:
                members.Null(field.Name());
                break;
            // Both texts are already valid JSON values, so they go out without quotes.
            case Kind::Number:
            case Kind::Bool:
                members.Decimal(field.Name(), field.Text());
                break;
        }
    }
    json.Members(row.Text());
}

// The text is copied without escaping, so it must satisfy IsLabel. The 2 is for the quotes.
void JsonMembers::Label(std::string_view name, std::string_view text) {
    Put(name, text.size() + 2, [text](char* first) {
        *first++ = '"';
        first = std::copy(text.begin(), text.end(), first);
        *first++ = '"';
        return first;
    });
}

void JsonMembers::Text(std::string_view name, std::string_view text) {
    Put(name, JsonWriter::QuotedBound(text),
        [text](char* first) { return JsonWriter::WriteQuoted(first, text); });
}

void JsonMembers::Decimal(std::string_view name, std::string_view text) {
    Put(name, text.size(),
        [text](char* first) { return std::copy(text.begin(), text.end(), first); });
}

void JsonMembers::ExactMegabits(std::string_view name, std::uint64_t kilobitsPerSecond) {
    Put(name, kDecimalTextCapacity,
        [kilobitsPerSecond](char* first) { return WriteExactMegabits(first, kilobitsPerSecond); });
}

// The members bring their own leading comma, so as the first ones of an object they would give
// "{,".
void JsonMembers::Written(std::string_view members) {
    assert(afterMember_);
    row_.Append(members);
}

// The object's writer shares this row but starts without a comma, while this one already counts
// the object as a member. So "a":{ is followed by "b":1, then CloseObject's }, then ,"c":2. Finish
// the inner members before calling CloseObject on this writer.
JsonMembers JsonMembers::OpenObject(std::string_view name) {
    Put(name, 1, [](char* first) {
        *first++ = '{';
        return first;
    });
    return JsonMembers(row_);
}

void JsonMembers::CloseObject() {
    row_.Append("}");
}

void CsvCells::Text(std::string_view, std::string_view text) {
    Put(CsvFieldBound(text), [text](char* first) { return WriteCsvField(first, text); });
}

void CsvCells::ExactMegabits(std::string_view, std::uint64_t kilobitsPerSecond) {
    Put(kDecimalTextCapacity,
        [kilobitsPerSecond](char* first) { return WriteExactMegabits(first, kilobitsPerSecond); });
}

void CsvCells::Written(std::string_view cells) {
    assert(afterCell_);
    row_.Append(cells);
}

// Nothing is quoted or marked here, so a text that may hold commas, quotes or formulas must go
// through Text.
void CsvCells::Plain(std::string_view text) {
    Put(text.size(), [text](char* first) { return std::copy(text.begin(), text.end(), first); });
}

char* WriteCsvField(char* first, std::string_view text) {
    const bool splits = std::any_of(text.begin(), text.end(), [](char c) {
        // Only punctuation and control characters can split a field: letters and digits are
        // passed over with one comparison.
        return c <= ',' && (c == ',' || c == '"' || c == '\r' || c == '\n');
    });
    const bool trimmed = !text.empty() && (text.front() == ' ' || text.back() == ' ');
    const bool quoted = splits || trimmed;
    if (quoted) {
        *first++ = '"';
    }
    // The mark goes inside the quotes, so a reader takes it as part of the field. It does not
    // itself cause quoting.
    if (StartsAsFormula(text)) {
        *first++ = kTextMark;
    }
    if (!quoted) {
        return std::copy(text.begin(), text.end(), first);
    }
    for (const char c : text) {
        *first++ = c;
        // A quote within a quoted field is doubled: a"b becomes "a""b".
        if (c == '"') {
            *first++ = '"';
        }
    }
    *first++ = '"';
    return first;
}

// Grows out to the bound, writes, then trims: "abc" after 10 characters makes it 10 + 9 = 19 long,
// then 13. The text must not lie in out, whose storage may move when it grows.
void AppendCsvField(std::string& out, std::string_view text) {
    const std::size_t start = out.size();
    out.resize(start + CsvFieldBound(text));
    const char* end = WriteCsvField(out.data() + start, text);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

}  // namespace morvane
