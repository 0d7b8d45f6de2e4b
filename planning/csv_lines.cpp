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
    for (const ReportField& field : fields) {
        const auto column = std::ranges::find(columns_, field.name);
        if (column != columns_.end()) {
            cells[static_cast<std::size_t>(column - columns_.begin())] = field.text;
        }
    }
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        line.append(i == 0 ? "" : ",").append(CsvField(cells[i]));
    }
    sink_(line + "\n");
}

}  // namespace morvane
