#include "planning/csv_lines.h"

#include <algorithm>

namespace morvane {
namespace {

// Lines are passed on in batches of about this many bytes, so that memory does not grow with
// the table and the sink is not called for every line.
constexpr std::size_t kBatchBytes = 1 << 16;

}  // namespace

CsvLines::CsvLines(std::vector<std::string_view> columns, const TextSink& sink)
    : columns_(std::move(columns)), sink_(sink) {
    text_.reserve(kBatchBytes + 4096);
}

void CsvLines::Header() {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        text_.append(i == 0 ? "" : ",").append(columns_[i]);
    }
    EndLine();
}

void CsvLines::Row(const std::vector<ReportField>& fields) {
    // Fields mostly come in the columns' order: each is looked for from after the last one found.
    std::size_t next = 0;
    for (std::size_t column = 0; column < columns_.size(); ++column) {
        if (column != 0) {
            text_ += ',';
        }
        for (std::size_t step = 0; step < fields.size(); ++step) {
            const ReportField& field = fields[(next + step) % fields.size()];
            if (field.Name() != columns_[column]) {
                continue;
            }
            next = (next + step + 1) % fields.size();
            // Only a text can hold what a CSV reader would split or trim.
            if (field.GetKind() == ReportField::Kind::Text) {
                AppendCsvField(text_, field.Text());
            } else {
                text_ += field.Text();
            }
            break;
        }
    }
    EndLine();
}

void CsvLines::Line(std::string_view cells) {
    text_ += cells;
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
