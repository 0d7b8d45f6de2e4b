#include "planning/csv_lines.h"

#include <algorithm>

namespace morvane {
namespace {

// Lines are passed on in batches of about this many bytes, so that memory does not grow with
// the table and the sink is not called for every line.
constexpr std::size_t kBatchBytes = 1 << 16;

constexpr std::ptrdiff_t kNoField = -1;

}  // namespace

CsvLines::CsvLines(std::vector<std::string_view> columns, const TextSink& sink)
    : columns_(std::move(columns)), sink_(sink), fieldOfColumn_(columns_.size(), kNoField) {
    text_.reserve(kBatchBytes + 4096);
}

void CsvLines::Header() {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        text_.append(i == 0 ? "" : ",").append(columns_[i]);
    }
    EndLine();
}

bool CsvLines::SameNamesAsLastRow(const std::vector<ReportField>& fields) const {
    // The same name texts, not only equal ones: a row of the same code gives the same.
    return fields.size() == lastNames_.size() &&
           std::equal(fields.begin(), fields.end(), lastNames_.begin(),
                      [](const ReportField& field, std::string_view last) {
                          return field.Name().data() == last.data() &&
                                 field.Name().size() == last.size();
                      });
}

void CsvLines::PlaceUnderColumns(const std::vector<ReportField>& fields) {
    std::fill(fieldOfColumn_.begin(), fieldOfColumn_.end(), kNoField);
    lastNames_.clear();
    // Fields mostly come in the columns' order: look from after the last one found.
    std::size_t next = 0;
    for (std::size_t field = 0; field < fields.size(); ++field) {
        const std::string_view name = fields[field].Name();
        lastNames_.push_back(name);
        for (std::size_t step = 0; step < columns_.size(); ++step) {
            const std::size_t column = (next + step) % columns_.size();
            if (columns_[column] == name) {
                fieldOfColumn_[column] = static_cast<std::ptrdiff_t>(field);
                next = column + 1;
                break;
            }
        }
    }
}

void CsvLines::Row(const std::vector<ReportField>& fields) {
    if (!SameNamesAsLastRow(fields)) {
        PlaceUnderColumns(fields);
    }
    // The line is written in place, into room for the most it can take.
    std::size_t bound = fieldOfColumn_.size() + 1;
    for (const ReportField& field : fields) {
        bound += std::max(CsvFieldBound(field.Text()), ReportField::kCopyBound);
    }
    const std::size_t start = text_.size();
    text_.resize(start + bound);
    char* const first = text_.data() + start;
    char* end = first;
    for (std::size_t i = 0; i < fieldOfColumn_.size(); ++i) {
        if (i != 0) {
            *end++ = ',';
        }
        if (fieldOfColumn_[i] == kNoField) {
            continue;
        }
        const ReportField& cell = fields[static_cast<std::size_t>(fieldOfColumn_[i])];
        // Only a text can hold what a CSV reader would split or trim.
        if (cell.GetKind() == ReportField::Kind::Text) {
            end = WriteCsvField(end, cell.Text());
        } else {
            end = cell.CopyText(end);
        }
    }
    text_.resize(start + static_cast<std::size_t>(end - first));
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
