#include "planning/report_field.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/catalogues.h"
#include "core/disk_array.h"
#include "core/exact_storage.h"
#include "planning/report_writers.h"

namespace morvane {
namespace {

TEST(ReportField, ExactMegabitsDropTrailingZeros) {
    const std::pair<std::uint64_t, const char*> cases[] = {
        {4'500, "4.5"}, {1, "0.001"}, {1'000'000, "1000"}, {12'340, "12.34"}, {999, "0.999"},
    };
    for (const auto& [kbps, text] : cases) {
        EXPECT_EQ(ExactMegabitsText(kbps), text);
        EXPECT_EQ(ExactMegabitsField("bitrate", kbps).Text(), text);
    }
}

// The lists' entries, units and RAID levels go out unescaped and unquoted: none may need either.
TEST(ReportField, EveryLabelOfTheProgramNeedsNoQuotes) {
    std::vector<std::string_view> labels;
    const auto add = [&labels](std::span<const std::string_view> list) {
        labels.insert(labels.end(), list.begin(), list.end());
    };
    add(VideoStandardLabels());
    add(CodecLabels());
    add(QualityNames());
    for (int standard = 0; standard < static_cast<int>(VideoStandardLabels().size()); ++standard) {
        add(ResolutionLabels(standard));
    }
    for (const RaidRule& rule : RaidRules()) {
        labels.push_back(rule.name);
    }
    const StorageEstimate units[] = {
        FormatExactStorage(1, UnitBase::Binary),
        FormatExactStorage(1, UnitBase::Decimal),
        FormatExactStorage(UInt128{1} << 60, UnitBase::Binary),
        FormatStorage(1),
        FormatStorage(std::uint64_t{1} << 40),
    };
    for (const StorageEstimate& unit : units) {
        labels.push_back(unit.unit);
        labels.push_back(unit.value);
    }
    for (const std::string_view label : labels) {
        EXPECT_TRUE(IsLabel(label)) << label;
    }
    for (const std::string_view text : {" Yard", "Gate, north", "say \"hi\"", "a\\b", "Dock "}) {
        EXPECT_FALSE(IsLabel(text)) << text;
    }
}

// A row is written in place into room it keeps: a name far longer than the room a row started
// with, escaped or quoted all along, must come out whole, and the next row must not keep it.
TEST(RowWriters, WriteTextsOfAnyLengthWholeAndStartEachRowAfresh) {
    std::string name(5000, 'a');
    name.front() = '"';
    name.back() = '\n';
    const std::string middle(4998, 'a');
    RowText row;
    JsonMembers members(row);
    members.Number("cameras", 4);
    members.Text("name", name);
    members.Null("bitrate");
    EXPECT_EQ(row.Text(), "\"cameras\":4,\"name\":\"\\\"" + middle + "\\u000a\",\"bitrate\":null");
    row.Clear();
    CsvCells cells(row);
    cells.Number("cameras", 4);
    cells.Text("name", name);
    cells.Null("bitrate");
    cells.Label("unit", "MB");
    EXPECT_EQ(row.Text(), "4,\"\"\"" + middle + "\n\",,MB");
    row.Clear();
    JsonMembers next(row);
    next.Bool("fits", true);
    EXPECT_EQ(row.Text(), "\"fits\":true");
}

// A name a spreadsheet would run as a formula is marked as a text; a number stays a number.
TEST(RowWriters, MarkNamesASpreadsheetWouldRun) {
    const struct {
        std::string_view name;
        std::string_view cell;
    } cases[] = {
        {"=1+2", "'=1+2"},
        {"+cmd|x", "'+cmd|x"},
        {"@SUM(1+1)", "'@SUM(1+1)"},
        {"-2", "'-2"},
        {"=A1,B1", "\"'=A1,B1\""},
        {"=\"x\"", "\"'=\"\"x\"\"\""},
        {"\rx", "\"'\rx\""},
        {"\t=1", "'\t=1"},
        {"a=b", "a=b"},
        {" =1", "\" =1\""},
        {"'=1", "'=1"},
        {"", ""},
    };
    for (const auto& c : cases) {
        RowText row;
        CsvCells cells(row);
        cells.Text("name", c.name);
        cells.Number("cameras", 2);
        EXPECT_EQ(row.Text(), std::string(c.cell) + ",2") << c.name;
    }
}

}  // namespace
}  // namespace morvane
