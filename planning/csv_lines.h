#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "planning/report_writers.h"
#include "planning/text_sink.h"

namespace morvane {

// A CSV table written a line at a time: a header of column names, then rows whose fields go
// under the columns of their names; a column without a field stays empty. Lines are handed to the
// sink in batches; Finish hands over the rest.
class CsvLines {
public:
    CsvLines(std::vector<std::string_view> columns, const TextSink& sink);
    void Header();
    void Row(const std::vector<ReportField>& fields);
    // A row already written as CSV, a cell for every column, without its line end.
    void Line(std::string_view cells);
    void Finish();

private:
    void EndLine();

    std::vector<std::string_view> columns_;
    const TextSink& sink_;
    std::string text_;
};

}  // namespace morvane
