#include "planner/unit_text.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

struct SizeCase {
    UInt128 bytes;
    UnitBase base;
    const char* shown;
};

// Disk labels count in 1000s; binary sizes carry their "i" so neither is taken for the other.
TEST(UnitText, CapacitiesNameTheirUnits) {
    const SizeCase cases[] = {
        {UInt128{8'000'000'000'000}, UnitBase::Decimal, "8.00 TB"},
        {UInt128{8'000'000'000'000}, UnitBase::Binary, "7.28 TiB"},
        {UInt128{1} << 40, UnitBase::Binary, "1.00 TiB"},
        {UInt128{1'500'000}, UnitBase::Decimal, "1.50 MB"},
        {UInt128{1'500'000}, UnitBase::Binary, "1.43 MiB"},
        {UInt128{500}, UnitBase::Decimal, "0.50 kB"},
    };
    for (const SizeCase& c : cases) {
        EXPECT_EQ(CapacityText(c.bytes, c.base).toStdString(), c.shown);
    }
}

TEST(UnitText, StorageIsCountedInKilobytesOf1024Bytes) {
    // 1,000,000 KB of 1024 bytes are 1.024 GB, and 976.56 MiB.
    EXPECT_EQ(StorageAmountText(1'000'000, UnitBase::Decimal).toStdString(), "1.02 GB");
    EXPECT_EQ(StorageAmountText(1'000'000, UnitBase::Binary).toStdString(), "976.56 MiB");
    EXPECT_EQ(StorageAmountText(1000, UnitBase::Binary).toStdString(), "1000 KiB");
}

TEST(UnitText, RatesAreMegabitsOfAMillionBits) {
    // 4096 kbit/s of 1024 bits, in the parts of a bit a second rates are counted in.
    EXPECT_EQ(RateText(StreamRate{UInt128{4096} * 1024 * kRatePartsPerBit}).toStdString(), "4.19");
}

}  // namespace
}  // namespace morvane
