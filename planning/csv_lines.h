#pragma once

#include <string_view>
#include <vector>

#include "planning/report_field.h"
#include "planning/text_sink.h"

namespace morvane {

// A CSV table written a line at a time: a header of column names, then rows whose fields go
// under the columns of their names; a column without a field stays empty.
class CsvLines {
public:
    CsvLines(std::vector<std::string_view> columns, const TextSink& sink);
    void Header();
    void Row(const std::vector<ReportField>& fields);

private:
    std::vector<std::string_view> columns_;
    const TextSink& sink_;
};

}  // namespace morvane
