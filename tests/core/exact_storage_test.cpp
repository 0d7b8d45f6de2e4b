#include "core/exact_storage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/decimal_text.h"

namespace morvane {
namespace {

struct ExactCase {
    std::uint64_t kilobytes;
    StorageEstimate shown;
};

constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();
// 100,000 cameras recording the largest selection: 29685273.17 TB exactly.
constexpr std::uint64_t kLargestSite = 31'874'319'360'000'000;
// 1000.004999... TB: single precision would round it to 1000.005 and show 1000.01.
constexpr std::uint64_t kJustBelowHalf = 1'073'747'192'709;

TEST(FormatExactStorage, BinaryUnitsUpToPetabytes) {
    const ExactCase cases[] = {
        {0, {"0", "KB"}},
        {1024, {"1024", "KB"}},
        {1025, {"1.00", "MB"}},
        {2047, {"2.00", "MB"}},  // 1.999...: the rounding carries into the whole part
        {5760, {"5.63", "MB"}},  // 5.625 exactly: ties round up
        {13'440, {"13.13", "MB"}},
        {1ull << 20, {"1024.00", "MB"}},
        {(1ull << 30) + 1, {"1.00", "TB"}},
        {kJustBelowHalf, {"1000.00", "TB"}},
        {1ull << 40, {"1024.00", "TB"}},
        {(1ull << 40) + 1, {"1.00", "PB"}},
        {kLargestSite, {"28989.52", "PB"}},
        {kLargest, {"16777216.00", "PB"}},
    };
    for (const ExactCase& c : cases) {
        const StorageEstimate shown = FormatExactStorage(c.kilobytes, UnitBase::Binary);
        EXPECT_EQ(shown.value, c.shown.value) << c.kilobytes;
        EXPECT_EQ(shown.unit, c.shown.unit) << c.kilobytes;
    }
}

TEST(FormatExactStorage, DecimalUnitsCountTheTotalsBytes) {
    const ExactCase cases[] = {
        {0, {"0.00", "kB"}},
        {1, {"1.02", "kB"}},                   // 1024 bytes
        {976, {"999.42", "kB"}},               // 999,424 bytes
        {977, {"1.00", "MB"}},                 // 1,000,448 bytes
        {976'562'500'000, {"1000.00", "TB"}},  // 10^15 bytes exactly
        {976'562'500'001, {"1.00", "PB"}},
        {kLargestSite, {"32639.30", "PB"}},
        {kLargest, {"18889465.93", "PB"}},  // the bytes pass 64 bits
    };
    for (const ExactCase& c : cases) {
        const StorageEstimate shown = FormatExactStorage(c.kilobytes, UnitBase::Decimal);
        EXPECT_EQ(shown.value, c.shown.value) << c.kilobytes;
        EXPECT_EQ(shown.unit, c.shown.unit) << c.kilobytes;
    }
}

struct CapacityCase {
    UInt128 bytes;
    StorageEstimate binary;
    StorageEstimate decimal;
};

// Exact bytes, rounded half up once, in the largest unit the capacity fills.
TEST(FormatExactCapacity, ShowsTheExactBytesInTheUnitTheyFill) {
    constexpr UInt128 kTebibyte = UInt128{1} << 40;
    const CapacityCase cases[] = {
        {500, {"0.49", "KB"}, {"0.50", "kB"}},  // 0.48828125 KB
        {1000, {"0.98", "KB"}, {"1.00", "kB"}},
        {1024, {"1.00", "KB"}, {"1.02", "kB"}},
        {1'000'000, {"976.56", "KB"}, {"1.00", "MB"}},  // 976.5625 KB, once cut to 976
        {(1 << 20) - 1, {"1024.00", "KB"}, {"1.05", "MB"}},
        {1 << 20, {"1.00", "MB"}, {"1.05", "MB"}},
        {999'999'999'999, {"931.32", "GB"}, {"1000.00", "GB"}},
        {1'000'000'000'000, {"931.32", "GB"}, {"1.00", "TB"}},
        {kTebibyte - 1, {"1024.00", "GB"}, {"1.10", "TB"}},
        {kTebibyte, {"1.00", "TB"}, {"1.10", "TB"}},
        {kTebibyte + 1, {"1.00", "TB"}, {"1.10", "TB"}},
        {8'000'000'000'000, {"7.28", "TB"}, {"8.00", "TB"}},
        // 5 disks of 26719 GB: 133.595 TB exactly rounds up; a byte less does not.
        {133'595'000'000'000, {"121.50", "TB"}, {"133.60", "TB"}},
        {133'594'999'999'999, {"121.50", "TB"}, {"133.59", "TB"}},
        {UInt128{1} << 50, {"1.00", "PB"}, {"1.13", "PB"}},
        {1'000'000'000'000'000'000, {"888.18", "PB"}, {"1000.00", "PB"}},  // the largest disk
        {UInt128{1'000'000'000'000'000'000} * 1000, {"888178.42", "PB"}, {"1000000.00", "PB"}},
    };
    for (const CapacityCase& c : cases) {
        const auto bytes = static_cast<unsigned long long>(c.bytes);
        const StorageEstimate binary = FormatExactCapacity(c.bytes, UnitBase::Binary);
        EXPECT_EQ(binary.value + " " + binary.unit, c.binary.value + " " + c.binary.unit) << bytes;
        const StorageEstimate decimal = FormatExactCapacity(c.bytes, UnitBase::Decimal);
        EXPECT_EQ(decimal.value + " " + decimal.unit, c.decimal.value + " " + c.decimal.unit)
            << bytes;
    }
}

// Quotients of numerators and denominators on both sides of 64 bits and of 2^56, where the
// arithmetic changes its width; each is rounded half up on the exact value.
TEST(FormatQuotient, RoundsHalfUpWhateverTheWidths) {
    constexpr UInt128 k2To64 = UInt128{1} << 64;
    constexpr std::uint64_t k2To56 = std::uint64_t{1} << 56;
    const struct {
        UInt128 numerator;
        std::uint64_t denominator;
        const char* text;
    } cases[] = {
        {0, 3'000'000, "0.00"},
        {14'999, 3'000'000, "0.00"},
        {15'000, 3'000'000, "0.01"},
        {2'999'985'000, 3'000'000, "1000.00"},  // 999.995 rounds up into the next whole
        {kLargest, 1, "18446744073709551615.00"},
        {k2To64, 1, "18446744073709551616.00"},
        {k2To64 * 3 + 1, 3, "18446744073709551616.33"},
        {k2To64 * 3 + 2, 3, "18446744073709551616.67"},
        {UInt128{k2To56} * 5 / 2, k2To56, "2.50"},
        {UInt128{k2To56 + 1} * 5 / 2, k2To56 + 1, "2.50"},
        {UInt128{kLargest} * 7 + kLargest / 200, kLargest, "7.00"},
        {UInt128{kLargest} * 7 + kLargest / 200 + 1, kLargest, "7.01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatQuotient(c.numerator, c.denominator), c.text) << c.text;
    }
}

// Past 64 bits the digits are written in two parts: the low part keeps its leading zeros.
TEST(WholeNumberText, AllDigitsOnBothSidesOf64Bits) {
    constexpr UInt128 kTenTo19 = 10'000'000'000'000'000'000ull;
    const std::pair<UInt128, const char*> cases[] = {
        {0, "0"},
        {kLargest, "18446744073709551615"},
        {UInt128{kLargest} + 1, "18446744073709551616"},
        {kTenTo19 * 10, "100000000000000000000"},
        {kTenTo19 * 10 + 7, "100000000000000000007"},
        {~UInt128{0}, "340282366920938463463374607431768211455"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(WholeNumberText(value), text);
    }
}

}  // namespace
}  // namespace morvane
