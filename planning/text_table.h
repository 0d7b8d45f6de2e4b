#pragma once

#include <string>
#include <vector>

#include "planning/text_sink.h"

namespace morvane {

// Rows of cells in columns as wide as their widest cell, two spaces apart; text to the left,
// numbers to the right. Widths count the columns a terminal gives the text, so that wide
// characters line up. Every row is fitted first, then made into its line on its own: a long table
// is never held whole. Cells past the last column are left out.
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

    // Fits the columns to every row forEachRow(addRow) hands to addRow, then asks for the rows
    // again and writes their lines to sink, many lines a call.
    template <typename ForEachRow>
    void Write(ForEachRow forEachRow, const TextSink& sink) {
        forEachRow([this](const std::vector<std::string>& cells) { Fit(cells); });
        WriteFitted(forEachRow, sink);
    }
    // The same for a table whose columns were fitted already, row by row or from what is known
    // of its widest cells: the rows are asked for once.
    template <typename ForEachRow>
    void WriteFitted(ForEachRow forEachRow, const TextSink& sink) const {
        std::string lines;
        forEachRow([this, &sink, &lines](const std::vector<std::string>& cells) {
            AppendLine(cells, lines);
            if (lines.size() >= kBatchBytes) {
                sink(lines);
                lines.clear();
            }
        });
        sink(lines);
    }

private:
    static constexpr std::size_t kBatchBytes = 1 << 16;

    std::vector<Align> columns_;
    std::vector<std::size_t> widths_;
};

}  // namespace morvane
