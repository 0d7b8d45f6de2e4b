#pragma once

#include <string>
#include <vector>

namespace morvane {

// Rows of cells in columns as wide as their widest cell, two spaces apart; text to the left,
// numbers to the right. Widths count characters, not bytes.
class TextTable {
public:
    enum class Align { Left, Right };

    explicit TextTable(std::vector<Align> columns);
    void AddRow(std::vector<std::string> cells);
    std::string Text() const;

private:
    std::vector<Align> columns_;
    std::vector<std::vector<std::string>> rows_;
};

}  // namespace morvane
