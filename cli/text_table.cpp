/*
 * Lays out rows of text cells in aligned columns. Rows are only stored as they are added; Text
 * then goes over them twice, first to find each column's widest cell and then to pad and join,
 * because no width is final before the last row is in.
 */
#include "cli/text_table.h"

#include <algorithm>

namespace morvane {
namespace {

std::size_t CharacterCount(const std::string& text) {
    // Every UTF-8 character has one byte that is not a continuation byte.
    return static_cast<std::size_t>(std::ranges::count_if(
        text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

TextTable::TextTable(std::vector<Align> columns) : columns_(std::move(columns)) {}

void TextTable::AddRow(std::vector<std::string> cells) {
    // A short row gains empty cells and a long one loses its extras, so cell indexes always match
    // columns_.
    cells.resize(columns_.size());
    rows_.push_back(std::move(cells));
}

std::string TextTable::Text() const {
    std::vector<std::size_t> widths(columns_.size(), 0);
    for (const auto& row : rows_) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            widths[column] = std::max(widths[column], CharacterCount(row[column]));
        }
    }
    std::string text;
    for (const auto& row : rows_) {
        std::string line;
        for (std::size_t column = 0; column < row.size(); ++column) {
            const std::string padding(widths[column] - CharacterCount(row[column]), ' ');
            line += column == 0 ? "" : "  ";
            line += columns_[column] == Align::Left ? row[column] + padding : padding + row[column];
        }
        // Also empties a wholly blank line, since npos + 1 wraps to 0.
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + "\n";
    }
    return text;
}

}  // namespace morvane
