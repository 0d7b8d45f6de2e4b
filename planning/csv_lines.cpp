#include "planning/csv_lines.h"

#include <algorithm>

namespace morvane {
namespace {

// Lines are passed on in batches of about this many bytes, so that memory does not grow with
// the table and the sink is not called for every line.
constexpr std::size_t kBatchBytes = 1 << 16;

}  // namespace

CsvLines::CsvLines(std::vector<std::string_view> columns, const TextSink& sink)
    : columns_(std::move(columns)), sink_(sink), cells_(columns_.size()) {
    text_.reserve(kBatchBytes + 4096);
}

void CsvLines::Header() {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        text_.append(i == 0 ? "" : ",").append(columns_[i]);
    }
    EndLine();
}

void CsvLines::Row(const std::vector<ReportField>& fields) {
    std::ranges::fill(cells_, nullptr);
    // Fields mostly come in the columns' order, named by the same texts: look from after the last
    // one found.
    std::size_t next = 0;
    for (const ReportField& field : fields) {
        for (std::size_t step = 0; step < columns_.size(); ++step) {
            const std::size_t column = (next + step) % columns_.size();
            const std::string_view name = columns_[column];
            const bool sameText =
                name.data() == field.name.data() && name.size() == field.name.size();
            if (sameText || name == field.name) {
                cells_[column] = &field;
                next = column + 1;
                break;
            }
        }
    }
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (i != 0) {
            text_ += ',';
        }
        const ReportField* cell = cells_[i];
        // Only a text can hold what a CSV reader would split or trim.
        if (cell != nullptr && cell->kind == ReportField::Kind::Text) {
            AppendCsvField(text_, cell->text);
        } else if (cell != nullptr) {
            text_ += cell->text;
        }
    }
    EndLine();
}

void CsvLines::EndLine() {
    text_ += '\n';
    if (text_.size() >= kBatchBytes) {
        Finish();
    }
}

void CsvLines::Finish() {
    if (!text_.empty()) {
        sink_(text_);
        text_.clear();
    }
}

}  // namespace morvane
