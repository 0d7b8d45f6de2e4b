#include "planning/packed_cell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvane {
namespace {

constexpr std::string_view kCodecs[] = {"H264", "H265", "H264+", "H265+"};

struct CellCase {
    std::string text;
    std::size_t bytesAtMost;
};

// Every text comes back as it was, one after another; whole numbers written plainly and entries
// of the list are held in a byte or few, and what only looks like a number keeps its text.
TEST(PackedCell, GivesBackEveryTextInFewBytes) {
    const std::vector<CellCase> cases = {
        {"", 1},
        {"0", 1},
        {"24", 1},
        {"100000", 3},
        {"H265+", 1},
        {"h265+", 6},
        {"007", 4},
        {"-3", 3},
        {"+3", 3},
        {"4.5", 4},
        {"18446744073709551615", 21},
        {"Entrance, north gate (東京)", 30},
        {std::string(300, 'x'), 302},
    };
    std::string cells;
    for (const CellCase& cell : cases) {
        const std::size_t before = cells.size();
        AppendCell(cell.text, kCodecs, cells);
        EXPECT_LE(cells.size() - before, cell.bytesAtMost) << cell.text;
    }
    std::size_t position = 0;
    std::array<char, 24> digits{};
    for (const CellCase& cell : cases) {
        EXPECT_EQ(CellText(NextCell(cells, position), kCodecs, digits), cell.text);
    }
    EXPECT_EQ(position, cells.size());
}

}  // namespace
}  // namespace morvane
