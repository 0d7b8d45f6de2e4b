#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "planning/text_sink.h"

namespace morvane {

// Rows of cells in columns as wide as their widest cell, two spaces apart; text to the left,
// numbers to the right. Widths count the columns a terminal gives the text, so that wide
// characters line up. The columns are fitted first, then each row is made into its line on its
// own: a long table is never held whole. Cells past the last column are left out.
class TextTable {
public:
    enum class Align { Left, Right };

    explicit TextTable(std::vector<Align> columns);
    // Widens the columns to hold these cells.
    void Fit(const std::vector<std::string>& cells);
    // Widens one column to hold this cell, or a cell of this many terminal columns.
    void Fit(std::size_t column, const std::string& cell);
    void Widen(std::size_t column, std::size_t width);
    // Appends the cells padded to the columns' widths, with a line end, to text.
    void AppendLine(const std::vector<std::string>& cells, std::string& text) const;

    // Writes the lines of every row forEachRow(addRow) hands to addRow to sink, many lines a call,
    // in columns fitted beforehand, row by row or from what is known of their widest cells: the
    // rows are asked for once.
    template <typename ForEachRow>
    void WriteFitted(ForEachRow forEachRow, const TextSink& sink) const {
        // Lines are written in place into a buffer of a fixed size, made once.
        std::string buffer(kBatchBytes, '\0');
        std::size_t used = 0;
        forEachRow([this, &sink, &buffer, &used](const std::vector<std::string>& cells) {
            const std::size_t bound = LineBound(cells);
            if (used + bound > buffer.size()) {
                sink(std::string_view(buffer.data(), used));
                used = 0;
                buffer.resize(std::max(buffer.size(), bound));
            }
            used = static_cast<std::size_t>(WriteLine(cells, buffer.data() + used) - buffer.data());
        });
        sink(std::string_view(buffer.data(), used));
    }

private:
    static constexpr std::size_t kBatchBytes = 1 << 16;

    // The most bytes the cells' line can take, and the line written from out; returns its end.
    std::size_t LineBound(const std::vector<std::string>& cells) const;
    char* WriteLine(const std::vector<std::string>& cells, char* out) const;

    std::vector<Align> columns_;
    std::vector<std::size_t> widths_;
};

}  // namespace morvane
