#include "planning/varying_words.h"

#include <gtest/gtest.h>

#include <vector>

namespace morvane {
namespace {

struct Reading {
    std::int32_t first = 0;
    std::uint32_t second = 0;
    std::int32_t third = 7;

    bool operator==(const Reading&) const = default;
};

Reading CopyOf(const VaryingWords<Reading>& readings, std::size_t index) {
    Reading reading{.first = -1, .second = 99, .third = -1};
    readings.CopyTo(index, reading);
    return reading;
}

// Each record comes back over whatever its copy held: the first, those that differ nowhere, and
// those made before a word first differs, which then takes their value for it.
TEST(VaryingWords, GivesBackEveryRecordAsItWasAdded) {
    const std::vector<Reading> added = {
        {.first = 1, .second = 2}, {.first = 1, .second = 2},
        {.first = 5, .second = 2}, {.first = -5, .second = 0xffff'ffff},
        {.first = 1, .second = 2}, {.first = 1, .second = 2, .third = 8},
    };
    VaryingWords<Reading> readings;
    readings.Reserve(2);
    for (const Reading& reading : added) {
        readings.Add(reading);
    }
    ASSERT_EQ(readings.size(), added.size());
    for (std::size_t i = 0; i < added.size(); ++i) {
        EXPECT_EQ(CopyOf(readings, i), added[i]) << "record " << i;
    }
}

}  // namespace
}  // namespace morvane
