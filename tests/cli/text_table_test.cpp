#include "cli/text_table.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(TextTable, ColumnsAlignByCharactersNotBytes) {
    using Align = TextTable::Align;
    TextTable table({Align::Left, Align::Right, Align::Left});
    table.AddRow({"group", "cameras", "note"});
    table.AddRow({"Eingang Süd", "8", ""});  // ü is two bytes, one character
    table.AddRow({"Été", "12", "east"});
    table.AddRow({"Yard", "100", "x"});
    EXPECT_EQ(table.Text(),
              "group        cameras  note\n"
              "Eingang Süd        8\n"  // nothing trails an empty last cell
              "Été"
              "               12  east\n"
              "Yard             100  x\n");
}

}  // namespace
}  // namespace morvane
