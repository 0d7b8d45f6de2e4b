#include "core/decimal_text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace morvane {
namespace {

// 2^128 has 39 digits; a point and two decimals follow.
constexpr std::size_t kTextCapacity = 48;

// Write the digits of value into [first, last) and return the end of what they wrote.
char* WriteDigits(char* first, char* last, std::uint64_t value) {
    return std::to_chars(first, last, value).ptr;
}

char* WriteDigits(char* first, char* last, UInt128 value) {
    if (value <= std::numeric_limits<std::uint64_t>::max()) {
        return WriteDigits(first, last, static_cast<std::uint64_t>(value));
    }
    char reversed[kTextCapacity];
    char* end = reversed;
    for (; value != 0; value /= 10) {
        *end++ = static_cast<char>('0' + static_cast<int>(value % 10));
    }
    while (end != reversed) {
        *first++ = *--end;
    }
    return first;
}

template <typename Whole>
std::string HundredthsText(Whole whole, unsigned cents) {
    char text[kTextCapacity];
    char* end = WriteDigits(text, text + kTextCapacity, whole);
    *end++ = '.';
    *end++ = static_cast<char>('0' + cents / 10);
    *end++ = static_cast<char>('0' + cents % 10);
    return std::string(text, end);
}

}  // namespace

std::string FormatTwoDecimals(float value) {
    // A float has 24 significant bits and 100 needs 5, so value × 100 is exact in a double; floor
    // and the remainder are exact too, which makes the tie test exact.
    const double hundredths = static_cast<double>(value) * 100.0;
    const double floored = std::floor(hundredths);
    const auto total = static_cast<std::uint64_t>(floored) + (hundredths - floored >= 0.5 ? 1 : 0);
    return HundredthsText(total / 100, static_cast<unsigned>(total % 100));
}

std::string FormatQuotient(UInt128 numerator, std::uint64_t denominator) {
    // Most numerators fit 64 bits, whose division is many times quicker.
    const bool narrow = numerator <= std::numeric_limits<std::uint64_t>::max();
    const auto narrowNumerator = static_cast<std::uint64_t>(numerator);
    UInt128 whole = narrow ? UInt128{narrowNumerator / denominator} : numerator / denominator;
    const UInt128 remainder =
        narrow ? UInt128{narrowNumerator % denominator} : numerator % denominator;
    // Half up: floor(remainder / denominator × 100 + 1/2), kept in integers; in 64 bits while
    // remainder × 200 fits them.
    auto cents =
        denominator <= (std::uint64_t{1} << 56)
            ? static_cast<unsigned>((static_cast<std::uint64_t>(remainder) * 200 + denominator) /
                                    (denominator * 2))
            : static_cast<unsigned>((remainder * 200 + denominator) / (UInt128{denominator} * 2));
    if (cents == 100) {
        ++whole;
        cents = 0;
    }
    return HundredthsText(whole, cents);
}

std::string WholeNumberText(UInt128 value) {
    char text[kTextCapacity];
    return std::string(text, WriteDigits(text, text + kTextCapacity, value));
}

}  // namespace morvane
