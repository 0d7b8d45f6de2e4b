#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "planning/report_field.h"
#include "text/json_writer.h"

// The three ways a report's named values are written: kept as fields, as the members of a JSON
// object, or as the cells of a CSV line.
namespace morvane {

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
