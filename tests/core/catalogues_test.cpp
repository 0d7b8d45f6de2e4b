/*
 * Pins the fixed lists and rate tables that the estimator selects from by index. The order of each
 * list matters as much as its text, because standards, codecs, resolution rows and qualities are
 * passed as positions. Some tests compare whole lists or chosen cells with literals, and others
 * sweep the rows for a rule that must hold throughout.
 */
#include "core/catalogues.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(Catalogues, StandardsAndCodecsInListOrder) {
    EXPECT_EQ(
        std::vector<std::string_view>(VideoStandardLabels().begin(), VideoStandardLabels().end()),
        (std::vector<std::string_view>{"PAL", "NTSC"}));
    // The argument is the position in the list above: 0 is PAL, 1 is NTSC.
    EXPECT_EQ(MaxFrameRate(0), 25);
    EXPECT_EQ(MaxFrameRate(1), 30);

    EXPECT_EQ(std::vector<std::string_view>(CodecLabels().begin(), CodecLabels().end()),
              (std::vector<std::string_view>{"H264", "H265", "H264+", "H265+"}));
    EXPECT_EQ(CodecRateTable(0), RateTable::H264);
    EXPECT_EQ(CodecRateTable(1), RateTable::H265);
    // The two plus codecs read the same tables as their plain forms; what sets them apart is the
    // reduction to two thirds checked below.
    EXPECT_EQ(CodecRateTable(2), RateTable::H264);
    EXPECT_EQ(CodecRateTable(3), RateTable::H265);
    // One past the last codec gives None rather than a table.
    EXPECT_EQ(CodecRateTable(4), RateTable::None);
    EXPECT_FALSE(CodecReducesToTwoThirds(0));
    EXPECT_FALSE(CodecReducesToTwoThirds(1));
    EXPECT_TRUE(CodecReducesToTwoThirds(2));
    EXPECT_TRUE(CodecReducesToTwoThirds(3));
}

TEST(Catalogues, ResolutionColumnsDifferOnlyInRowsZeroToFourAndTen) {
    const auto pal = ResolutionLabels(0);
    const auto ntsc = ResolutionLabels(1);
    // Both sizes are asserted before the loop, which indexes the two lists by row and would
    // otherwise read past a shorter one.
    ASSERT_EQ(pal.size(), 32u);
    ASSERT_EQ(ntsc.size(), 32u);
    for (int row = 0; row < kResolutionRows; ++row) {
        const bool differs = row <= 4 || row == 10;
        // Checks both directions: the listed rows must differ between the standards, and the
        // others must be identical.
        EXPECT_EQ(pal[row] != ntsc[row], differs) << "row " << row;
    }
    EXPECT_EQ(pal[0], "D1(704x576)");
    EXPECT_EQ(ntsc[0], "D1(704x480)");
    EXPECT_EQ(ntsc[10], "960H(928x480)");
    EXPECT_EQ(pal[18], "5M(2560x1920)");
    EXPECT_EQ(pal[19], "1080N(944*1080)");
    EXPECT_EQ(pal[31], "4K_N(1920*2160)");
}

// The position is the quality index of the rate tables, so this order goes with rates that grow
// from left to right.
TEST(Catalogues, QualityNamesWorstFirst) {
    EXPECT_EQ(std::vector<std::string_view>(QualityNames().begin(), QualityNames().end()),
              (std::vector<std::string_view>{"Worst", "Worse", "General", "Good", "Better",
                                             "Excellent"}));
}

// Both ends belong to the list, so the count is last minus first plus one: 2 to 12 gives 11
// entries, and 0 to 60 minutes gives 61.
TEST(Catalogues, NumericListsIncludeTheirUpperEnds) {
    struct Case {
        NumericRange range;
        std::string first;
        std::string last;
        int count;
    };
    const Case cases[] = {
        {FrameRateRange(0), "1", "25", 25}, {FrameRateRange(1), "1", "30", 30},
        {kIntervalRange, "2", "12", 11},    {kYears.range, "0", "5", 6},
        {kMonths.range, "0", "12", 13},     {kDays.range, "0", "31", 32},
        {kHours.range, "0", "24", 25},      {kMinutes.range, "0", "60", 61},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> texts = c.range.Texts();
        // Asserted first because front and back are undefined on an empty list.
        ASSERT_EQ(static_cast<int>(texts.size()), c.count) << c.last;
        EXPECT_EQ(texts.front(), c.first);
        EXPECT_EQ(texts.back(), c.last);
    }
    // An index is an offset from the first value, not the value itself: index 1 of a list starting
    // at 2 is "3".
    EXPECT_EQ(kIntervalRange.Texts()[1], "3");
}

// The units are fixed lengths, not calendar ones, so 12 months are 360 days and fall short of a
// year's 365.
TEST(Catalogues, DurationUnitLengths) {
    EXPECT_EQ(kYears.secondsPerUnit, 365 * 86'400);
    EXPECT_EQ(kMonths.secondsPerUnit, 30 * 86'400);
    EXPECT_EQ(kDays.secondsPerUnit, 86'400);
    EXPECT_EQ(kHours.secondsPerUnit, 3'600);
    EXPECT_EQ(kMinutes.secondsPerUnit, 60);
}

// Spot checks against literals, so a mistyped or shifted cell shows up. The usual ratio drops the
// fraction: 0.65 of 512 is 332.8, stored as 332.
TEST(RateTables, CellsReadBackAsStored) {
    struct Cell {
        RateTable table;
        int row;
        int quality;
        std::int32_t rate;
    };
    const Cell cells[] = {
        // H265 cells that do not follow the usual 0.65 ratio.
        {RateTable::H265, 27, 5, 1327},
        {RateTable::H265, 31, 2, 2665},
        {RateTable::H265, 31, 0, 1331},
        {RateTable::H265, 26, 0, 582},
        {RateTable::H265, 26, 3, 1331},
        // Corners and an irregular H264 row.
        {RateTable::H264, 0, 0, 512},
        {RateTable::H264, 31, 5, 10240},
        {RateTable::H264, 15, 1, 2355},
        {RateTable::H264, 24, 5, 13312},
        {RateTable::H265, 0, 0, 332},
        {RateTable::H265, 24, 4, 7321},
        {RateTable::H265, 31, 5, 6656},
    };
    for (const Cell& c : cells) {
        EXPECT_EQ(ReferenceRate(c.table, c.row, c.quality), c.rate)
            << "row " << c.row << " quality " << c.quality;
    }
}

TEST(RateTables, RatesGrowWithQualityInEveryRow) {
    for (RateTable table : {RateTable::H264, RateTable::H265}) {
        for (int row = 0; row < kResolutionRows; ++row) {
            // Starts at 1 because each rate is compared with the one before it; equal neighbours
            // fail too.
            for (int quality = 1; quality < kQualityLevels; ++quality) {
                EXPECT_GT(ReferenceRate(table, row, quality),
                          ReferenceRate(table, row, quality - 1))
                    << "row " << row << " quality " << quality;
            }
        }
    }
}

}  // namespace
}  // namespace morvane
