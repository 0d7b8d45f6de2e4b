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
    for (std::size_t column = 0; column < columns_.size(); ++column) {
        const std::string& cell = column < cells.size() ? cells[column] : kEmptyCell;
        const std::size_t padding = widths_[column] - std::min(widths_[column], DisplayWidth(cell));
        if (column != 0) {
            line.append(2, ' ');
        }
        if (columns_[column] == Align::Right) {
            line.append(padding, ' ');
        }
        line += cell;
        if (columns_[column] == Align::Left) {
            line.append(padding, ' ');
        }
    }
    line.erase(line.find_last_not_of(' ') + 1);
    line += '\n';
    return line;
}

}  // namespace morvane
