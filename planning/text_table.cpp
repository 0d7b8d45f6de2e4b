#include "planning/text_table.h"

#include <algorithm>

#include "text/display_width.h"

namespace morvane {
namespace {

const std::string kEmptyCell;

// A cell's width; most cells are numbers and plain names, a column a character, measured here
// without a call for each.
std::size_t CellWidth(const std::string& cell) {
    const bool plain = std::ranges::all_of(
        cell, [](char c) { return static_cast<unsigned char>(c) - 0x20u < 0x5Fu; });
    return plain ? cell.size() : DisplayWidth(cell);
}

}  // namespace

TextTable::TextTable(std::vector<Align> columns)
    : columns_(std::move(columns)), widths_(columns_.size(), 0) {}

void TextTable::Fit(const std::vector<std::string>& cells) {
    for (std::size_t column = 0; column < std::min(cells.size(), columns_.size()); ++column) {
        widths_[column] = std::max(widths_[column], CellWidth(cells[column]));
    }
}

void TextTable::AppendLine(const std::vector<std::string>& cells, std::string& text) const {
    const std::size_t start = text.size();
    for (std::size_t column = 0; column < columns_.size(); ++column) {
        const std::string& cell = column < cells.size() ? cells[column] : kEmptyCell;
        const std::size_t padding = widths_[column] - std::min(widths_[column], CellWidth(cell));
        if (column != 0) {
            text.append(2, ' ');
        }
        if (columns_[column] == Align::Right) {
            text.append(padding, ' ');
        }
        text += cell;
        if (columns_[column] == Align::Left) {
            text.append(padding, ' ');
        }
    }
    // No spaces trail the line.
    const std::size_t end = text.find_last_not_of(' ');
    text.resize(end == std::string::npos || end < start ? start : end + 1);
    text += '\n';
}

}  // namespace morvane
