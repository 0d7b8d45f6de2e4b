#include "planning/text_table.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(TextTable, ColumnsAlignByTheColumnsATerminalGives) {
    using Align = TextTable::Align;
    const std::vector<std::vector<std::string>> rows = {
        {"group", "cameras", "note"},
        {"Eingang Süd", "8", ""},  // ü is two bytes, one column
        {"Été", "12", "east"},
        {"北门", "3", "西"},  // two columns a character
        {"ｱｲ", "4", "x"},     // halfwidth katakana: one each
        {"Yard", "100", "x"},
    };
    TextTable table({Align::Left, Align::Right, Align::Left});
    for (const auto& row : rows) {
        table.Fit(row);
    }
    std::string text;
    for (const auto& row : rows) {
        table.AppendLine(row, text);
    }
    EXPECT_EQ(text,
              "group        cameras  note\n"
              "Eingang Süd        8\n"  // nothing trails an empty last cell
              "Été"
              "               12  east\n"
              "北门"
              "               3  西\n"
              "ｱｲ                 4  x\n"
              "Yard             100  x\n");
}

// A cell of two bytes a column, padded to a wide column, takes more bytes than the column's width.
TEST(TextTable, CellsOfManyBytesAreWrittenWhole) {
    using Align = TextTable::Align;
    const std::vector<std::vector<std::string>> rows = {{"ééééé", "1"}, {"abcdefghij", "22"}};
    TextTable table({Align::Left, Align::Right});
    for (const auto& row : rows) {
        table.Fit(row);
    }
    std::string text;
    for (const auto& row : rows) {
        table.AppendLine(row, text);
    }
    EXPECT_EQ(text, "ééééé        1\nabcdefghij  22\n");
}

}  // namespace
}  // namespace morvane
