#include "planning/varying_bytes.h"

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

// Each record comes back over whatever its copy held: the first, those that differ nowhere, and
// those added before a word first differs, or first differs in a higher byte (one, two, then all
// four), which must then keep more of it.
TEST(VaryingBytes, GivesBackEveryRecordAsItWasAdded) {
    const std::vector<Reading> added = {
        {.first = 1, .second = 2},
        {.first = 1, .second = 2},
        {.first = 5, .second = 2},
        {.first = 300, .second = 2},
        {.first = -5, .second = 0xffff'ffff},
        {.first = 1, .second = 2},
        {.first = 1, .second = 2, .third = 8},
    };
    VaryingBytes<Reading> readings;
    readings.Reserve(2);
    for (const Reading& reading : added) {
        readings.Add(reading);
    }
    ASSERT_EQ(readings.size(), added.size());
    for (std::size_t i = 0; i < added.size(); ++i) {
        Reading reading{.first = -1, .second = 99, .third = -1};
        readings.CopyTo(i, reading);
        EXPECT_EQ(reading, added[i]) << "record " << i;
    }
}

}  // namespace
}  // namespace morvane
