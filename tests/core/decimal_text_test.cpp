#include "core/decimal_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace morvane {
namespace {

// Each length of number begins and ends at a power of ten: the digits are counted before they
// are written, so a miscount at any boundary would drop or add a digit.
TEST(WholeNumberText, EveryLengthOfSixtyFourBitsAtItsBoundaries) {
    std::uint64_t power = 1;
    for (int digits = 1; digits <= 20; ++digits) {
        for (const std::uint64_t value : {power - 1, power, power + 1, power * 2 - 1}) {
            EXPECT_EQ(WholeNumberText(value), std::to_string(value)) << digits;
        }
        if (digits < 20) {
            power *= 10;
        }
    }
    const std::uint64_t largest = std::numeric_limits<std::uint64_t>::max();
    EXPECT_EQ(WholeNumberText(largest), "18446744073709551615");
}

TEST(WholeNumberText, PastSixtyFourBitsKeepsTheLowDigitsZeros) {
    const UInt128 twoTo64 = UInt128{1} << 64;
    EXPECT_EQ(WholeNumberText(twoTo64), "18446744073709551616");
    EXPECT_EQ(WholeNumberText(twoTo64 * 10'000'000'000'000'000'000ull),
              "184467440737095516160000000000000000000");
    EXPECT_EQ(WholeNumberText(~UInt128{0}), "340282366920938463463374607431768211455");
}

TEST(FormatQuotient, RoundsHalfUpAcrossAWholeNumberAtAnyWidth) {
    EXPECT_EQ(FormatQuotient(9995, 1000), "10.00");
    EXPECT_EQ(FormatQuotient(5, 1000), "0.01");
    EXPECT_EQ(FormatQuotient(0, 7), "0.00");
    // Past 64 bits, and with a denominator too large for the remainder's 64-bit rounding.
    const UInt128 twoTo64 = UInt128{1} << 64;
    EXPECT_EQ(FormatQuotient(twoTo64 * 1000 + 995, 1000), "18446744073709551617.00");
    EXPECT_EQ(FormatQuotient(UInt128{3} << 60, std::uint64_t{1} << 61), "1.50");
    EXPECT_EQ(FormatQuotient((std::uint64_t{1} << 61) - 1, std::uint64_t{1} << 61), "1.00");
}

}  // namespace
}  // namespace morvane
