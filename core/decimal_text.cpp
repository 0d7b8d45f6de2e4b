#include "core/decimal_text.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace morvane {
namespace {

constexpr std::uint64_t kTenToThe19 = 10'000'000'000'000'000'000ull;
constexpr int kLowDigits = 19;

constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

constexpr auto kPowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) {
        powers[i] = powers[i - 1] * 10;
    }
    return powers;
}();

int DigitCount(std::uint64_t value) {
    // log10 from log2 (1233 / 4096 is just above log10(2)), then one comparison to correct it;
    // 10^t is even for t >= 1, so value | 1 reaches it exactly when value does, and 0 counts 1.
    const int estimate = (std::bit_width(value | 1) * 1233) >> 12;
    return estimate + ((value | 1) >= kPowersOfTen[static_cast<std::size_t>(estimate)] ? 1 : 0);
}

// Reports write millions of numbers: two digits a step, from the last, into their exact length.
char* WriteDigits(char* first, std::uint64_t value) {
    char* const end = first + DigitCount(value);
    char* digit = end;
    while (value >= 100) {
        digit -= 2;
        std::memcpy(digit, &kDigitPairs[static_cast<std::size_t>(value % 100) * 2], 2);
        value /= 100;
    }
    if (value >= 10) {
        std::memcpy(digit - 2, &kDigitPairs[static_cast<std::size_t>(value) * 2], 2);
    } else {
        digit[-1] = static_cast<char>('0' + value);
    }
    return end;
}

char* WriteDigits(char* first, UInt128 value);

// Past 64 bits: the high digits, then the low 19 with their leading zeros, two 64-bit
// conversions. Rare, and kept out of line so that the common path saves no registers for it.
[[gnu::noinline]] char* WriteWideDigits(char* first, UInt128 value) {
    first = WriteDigits(first, value / kTenToThe19);
    char low[kDecimalTextCapacity];
    const auto lowValue = static_cast<std::uint64_t>(value % kTenToThe19);
    const auto length = static_cast<int>(WriteDigits(low, lowValue) - low);
    std::memset(first, '0', static_cast<std::size_t>(kLowDigits - length));
    first += kLowDigits - length;
    std::memcpy(first, low, static_cast<std::size_t>(length));
    return first + length;
}

char* WriteDigits(char* first, UInt128 value) {
    if (value <= std::numeric_limits<std::uint64_t>::max()) {
        return WriteDigits(first, static_cast<std::uint64_t>(value));
    }
    return WriteWideDigits(first, value);
}

template <typename Whole>
char* WriteHundredths(char* first, Whole whole, unsigned cents) {
    char* end = WriteDigits(first, whole);
    *end++ = '.';
    *end++ = static_cast<char>('0' + cents / 10);
    *end++ = static_cast<char>('0' + cents % 10);
    return end;
}

// numerator / denominator rounded half up to hundredths, worked out in Unsigned:
// floor(remainder / denominator × 100 + 1/2), kept in integers.
template <typename Unsigned>
char* WriteRoundedQuotient(char* first, Unsigned numerator, Unsigned denominator) {
    Unsigned whole = numerator / denominator;
    const Unsigned remainder = numerator % denominator;
    auto cents = static_cast<unsigned>((remainder * 200 + denominator) / (denominator * 2));
    if (cents == 100) {
        ++whole;
        cents = 0;
    }
    return WriteHundredths(first, whole, cents);
}

[[gnu::noinline]] char* WriteWideQuotient(char* first, UInt128 numerator,
                                          std::uint64_t denominator) {
    return WriteRoundedQuotient<UInt128>(first, numerator, denominator);
}

}  // namespace

char* WriteTwoDecimals(char* first, float value) {
    // A float has 24 significant bits and 100 needs 5, so value × 100 is exact in a double; floor
    // and the remainder are exact too, which makes the tie test exact.
    const double hundredths = static_cast<double>(value) * 100.0;
    const double floored = std::floor(hundredths);
    const auto total = static_cast<std::uint64_t>(floored) + (hundredths - floored >= 0.5 ? 1 : 0);
    return WriteHundredths(first, total / 100, static_cast<unsigned>(total % 100));
}

char* WriteQuotient(char* first, UInt128 numerator, std::uint64_t denominator) {
    // Most numerators fit 64 bits, and most denominators let remainder × 200 fit them too: their
    // division is many times quicker, and the wide one is kept out of line.
    if (numerator <= std::numeric_limits<std::uint64_t>::max() &&
        denominator <= (std::uint64_t{1} << 56)) {
        return WriteRoundedQuotient<std::uint64_t>(first, static_cast<std::uint64_t>(numerator),
                                                   denominator);
    }
    return WriteWideQuotient(first, numerator, denominator);
}

std::string FormatQuotient(UInt128 numerator, std::uint64_t denominator) {
    char text[kDecimalTextCapacity];
    return std::string(text, WriteQuotient(text, numerator, denominator));
}

char* WriteWholeNumber(char* first, UInt128 value) {
    return WriteDigits(first, value);
}

std::string WholeNumberText(UInt128 value) {
    char text[kDecimalTextCapacity];
    return std::string(text, WriteWholeNumber(text, value));
}

}  // namespace morvane
