/*
 * Lays out cells in padded columns. Fit and Widen only ever raise the widths; AppendLine and
 * WriteFitted then size their room with LineBound before WriteLine fills it unchecked, so those
 * two have to agree on what a line can take.
 */
#include "planning/text_table.h"

#include <algorithm>
#include <cstring>

#include "text/display_width.h"

namespace morvane {
namespace {

// Lets WriteLine refer to a missing cell without making a string.
const std::string kEmptyCell;

// A cell's width; most cells are numbers and plain names, a column a character, measured here
// without a call for each.
std::size_t CellWidth(const std::string& cell) {
    // Accepts 0x20 to 0x7E in one comparison: smaller bytes wrap round to huge values.
    const bool plain = std::all_of(cell.begin(), cell.end(), [](char c) {
        return static_cast<unsigned char>(c) - 0x20u < 0x5Fu;
    });
    return plain ? cell.size() : DisplayWidth(cell);
}

}  // namespace

// widths_ is sized from columns_ after the move, so columns_ has to stay declared first.
TextTable::TextTable(std::vector<Align> columns)
    : columns_(std::move(columns)), widths_(columns_.size(), 0) {}

void TextTable::Fit(const std::vector<std::string>& cells) {
    for (std::size_t column = 0; column < std::min(cells.size(), columns_.size()); ++column) {
        Fit(column, cells[column]);
    }
}

void TextTable::Fit(std::size_t column, const std::string& cell) {
    Widen(column, CellWidth(cell));
}

void TextTable::Widen(std::size_t column, std::size_t width) {
    if (column < widths_.size()) {
        widths_[column] = std::max(widths_[column], width);
    }
}

void TextTable::AppendLine(const std::vector<std::string>& cells, std::string& text) const {
    // The line is written in place, into room for the most it can take.
    const std::size_t start = text.size();
    // Growing can move the text, so the pointer is taken afterwards.
    text.resize(start + LineBound(cells));
    char* const first = text.data() + start;
    text.resize(start + static_cast<std::size_t>(WriteLine(cells, first) - first));
}

std::size_t TextTable::LineBound(const std::vector<std::string>& cells) const {
    // The 1 is for the line end. A 3-byte cell in a column 10 wide adds 2 + 10 + 3 = 15.
    std::size_t bound = 1;
    for (std::size_t column = 0; column < columns_.size(); ++column) {
        const std::size_t bytes = column < cells.size() ? cells[column].size() : 0;
        bound += 2 + widths_[column] + bytes;  // a cell's bytes can outnumber its columns
    }
    return bound;
}

char* TextTable::WriteLine(const std::vector<std::string>& cells, char* out) const {
    char* const first = out;
    char* end = first;
    const auto pad = [&end](std::size_t spaces) {
        for (; spaces != 0; --spaces) {
            *end++ = ' ';
        }
    };
    for (std::size_t column = 0; column < columns_.size(); ++column) {
        const std::string& cell = column < cells.size() ? cells[column] : kEmptyCell;
        // The min keeps a cell wider than its column from wrapping the subtraction.
        const std::size_t padding = widths_[column] - std::min(widths_[column], CellWidth(cell));
        if (column != 0) {
            pad(2);
        }
        if (columns_[column] == Align::Right) {
            pad(padding);
        }
        std::memcpy(end, cell.data(), cell.size());
        end += cell.size();
        if (columns_[column] == Align::Left) {
            pad(padding);
        }
    }
    // No spaces trail the line.
    while (end != first && end[-1] == ' ') {
        // Stops at the line's start, so a row of empty cells leaves just a line end.
        --end;
    }
    *end++ = '\n';
    return end;
}

}  // namespace morvane
