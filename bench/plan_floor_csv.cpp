/*
 * Cuts a plan's text into lines and fields and hands them over by column instead of by position.
 * The constructor turns the header into a map from position to column, and Next() files each later
 * line's fields through it. The fields are views, so the text must outlive the reader and its
 * cells.
 */
#include "plan_floor_csv.h"

#include <span>

namespace morvane::plan_floor {
namespace {

// The fields of one line, cut at commas; false when there are more than the header names.
bool Split(std::string_view line, std::span<std::string_view> fields, std::size_t& count) {
    count = 0;
    while (true) {
        const std::size_t comma = line.find(',');
        // Tested before storing, so a line that exactly fills the fields passes and one more field
        // fails.
        if (count == fields.size()) {
            return false;
        }
        fields[count++] = line.substr(0, comma);
        if (comma == std::string_view::npos) {
            return true;
        }
        line.remove_prefix(comma + 1);
    }
}

// Each header field's column.
std::array<Column, kColumnCount> ReadHeader(std::string_view header, std::size_t& count) {
    std::array<std::string_view, kColumnCount> names;
    if (!Split(header, names, count)) {
        Refuse("header", header);
    }
    std::array<Column, kColumnCount> columns{};
    bool hasCameras = false;
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<int> column = Find(kColumnNames, names[i]);
        if (!column) {
            Refuse("header", names[i]);
        }
        columns[i] = static_cast<Column>(*column);
        hasCameras = hasCameras || columns[i] == kCameras;
    }
    if (!hasCameras) {
        Refuse("header", header);
    }
    return columns;
}

std::string_view NextLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a line break uses up the whole text.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    ++lineNumber;
    return line;
}

}  // namespace

CsvGroupReader::CsvGroupReader(std::string_view text) : rest_(text) {
    columns_ = ReadHeader(NextLine(rest_), columnCount_);
}

bool CsvGroupReader::Next(Cells& cells) {
    while (!rest_.empty()) {
        const std::string_view line = NextLine(rest_);
        // Blank lines are skipped but already counted, so refusals name the right line.
        if (line.empty()) {
            continue;
        }
        std::size_t count = 0;
        if (!Split(line, fields_, count) || count != columnCount_) {
            Refuse("line", line);
        }
        // Columns the header leaves out must arrive empty, not with old values.
        cells = {};
        for (std::size_t i = 0; i < count; ++i) {
            cells[columns_[i]] = fields_[i];
        }
        return true;
    }
    return false;
}

}  // namespace morvane::plan_floor
