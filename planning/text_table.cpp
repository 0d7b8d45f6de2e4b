#include "planning/text_table.h"

#include <algorithm>

#include "text/display_width.h"

namespace morvane {
namespace {

const std::string kEmptyCell;

}  // namespace

TextTable::TextTable(std::vector<Align> columns)
    : columns_(std::move(columns)), widths_(columns_.size(), 0) {}

void TextTable::Fit(const std::vector<std::string>& cells) {
    for (std::size_t column = 0; column < std::min(cells.size(), columns_.size()); ++column) {
        widths_[column] = std::max(widths_[column], DisplayWidth(cells[column]));
    }
}

std::string TextTable::Line(const std::vector<std::string>& cells) const {
    std::string line;
    AppendLine(cells, line);
    return line;
}

void TextTable::AppendLine(const std::vector<std::string>& cells, std::string& text) const {
    const std::size_t start = text.size();
    for (std::size_t column = 0; column < columns_.size(); ++column) {
        const std::string& cell = column < cells.size() ? cells[column] : kEmptyCell;
        const std::size_t padding = widths_[column] - std::min(widths_[column], DisplayWidth(cell));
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
