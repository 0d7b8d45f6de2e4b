// The plan floor's reading of a CSV plan: a header line naming the columns in any order and case,
// then a line per group, fields separated by commas and never quoted.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "plan_floor_group.h"

namespace morvane::plan_floor {

class CsvGroupReader final : public GroupReader {
public:
    // Reads the header, refusing one that does not name known columns, cameras among them.
    explicit CsvGroupReader(std::string_view text);
    bool Next(Cells& cells) override;

private:
    std::string_view rest_;
    std::array<Column, kColumnCount> columns_{};
    std::size_t columnCount_ = 0;
    std::array<std::string_view, kColumnCount> fields_;
};

}  // namespace morvane::plan_floor
