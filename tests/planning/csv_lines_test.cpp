#include "planning/csv_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvane {
namespace {

std::string Table(const std::vector<std::vector<ReportField>>& rows) {
    std::string text;
    const TextSink sink = [&text](std::string_view piece) { text += piece; };
    CsvLines csv({"kind", "name", "cameras", "unit"}, sink);
    csv.Header();
    for (const auto& row : rows) {
        csv.Row(row);
    }
    csv.Finish();
    return text;
}

// Rows of different fields follow each other: each goes under its own columns, and a name given
// by a text of its own finds its column as well as the program's constant names do.
TEST(CsvLines, EachRowFillsTheColumnsItsFieldsName) {
    const std::string ownName = "cameras";
    const std::vector<std::vector<ReportField>> rows = {
        {TextField("kind", "group"), TextField("name", "Gate, north"), NumberField("cameras", 4)},
        {TextField("kind", "group"), TextField("name", " Yard"), NumberField("cameras", 12)},
        {TextField("name", "total"), TextField("kind", "total"), NullField("unit")},
        {NumberField(ownName, UInt128{1} << 64), TextField("unit", "say \"hi\"")},
        {TextField("kind", "group"), TextField("name", "Dock"), NumberField("cameras", 1)},
    };
    EXPECT_EQ(Table(rows),
              "kind,name,cameras,unit\n"
              "group,\"Gate, north\",4,\n"
              "group,\" Yard\",12,\n"
              "total,total,,\n"
              ",,18446744073709551616,\"say \"\"hi\"\"\"\n"
              "group,Dock,1,\n");
}

// Rows longer than a batch are written whole.
TEST(CsvLines, ALongTextIsWrittenWhole) {
    const std::string longName(200'000, 'x');
    EXPECT_EQ(Table({{TextField("name", longName)}}),
              "kind,name,cameras,unit\n," + longName + ",,\n");
}

}  // namespace
}  // namespace morvane
