#include "planning/csv_lines.h"

#include <algorithm>
#include <string>

namespace morvane {

CsvLines::CsvLines(std::vector<std::string_view> columns, const TextSink& sink)
    : columns_(std::move(columns)), sink_(sink) {}

void CsvLines::Header() {
    std::string line;
    for (std::string_view column : columns_) {
        line.append(line.empty() ? "" : ",").append(column);
    }
    sink_(line + "\n");
}

void CsvLines::Row(const std::vector<ReportField>& fields) {
    std::vector<std::string_view> cells(columns_.size());
    // Fields mostly come in the columns' order: look from after the last one found.
    std::size_t next = 0;
    for (const ReportField& field : fields) {
        for (std::size_t step = 0; step < columns_.size(); ++step) {
            const std::size_t column = (next + step) % columns_.size();
            if (columns_[column] == field.name) {
                cells[column] = field.text;
                next = column + 1;
                break;
            }
        }
    }
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i != 0) {
            line += ',';
        }
        AppendCsvField(line, cells[i]);
    }
    line += '\n';
    sink_(line);
}

}  // namespace morvane
