/*
 * Converts prices between text and whole cents and divides amounts in cents, using integers
 * throughout so that no binary rounding enters a price. Parsing settles the shape of the text
 * first, then its range.
 */
#include "planning/money.h"

#include "planning/input_error.h"

namespace morvane {
namespace {

constexpr std::string_view kMoneyRule =
    "expected a price from 0 to 1000000000 with up to two decimals, such as 1249.50";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::uint64_t ParseMoney(std::string_view field, std::string_view text) {
    // Only the first point splits the text; a second one stays in the fraction and fails the digit
    // check.
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto allDigits = [](std::string_view digits) {
        for (const char c : digits) {
            if (!IsDigit(c)) {
                return false;
            }
        }
        return true;
    };
    // Eleven digits already lie beyond the largest price.
    if (whole.empty() || whole.size() > 10 || !allDigits(whole) || fraction.size() > 2 ||
        !allDigits(fraction) || (point != std::string_view::npos && fraction.empty())) {
        RefuseValue(field, text, kMoneyRule);
    }
    // Ten whole digits and two decimals give at most 999999999999, so this cannot overflow before
    // the range check.
    std::uint64_t cents = 0;
    for (const char c : whole) {
        cents = cents * 10 + static_cast<std::uint64_t>(c - '0');
    }
    // Missing decimals count as zeros: "1249.5" gives 1249, then 12495, then 124950.
    for (std::size_t i = 0; i < 2; ++i) {
        cents =
            cents * 10 + (i < fraction.size() ? static_cast<std::uint64_t>(fraction[i] - '0') : 0);
    }
    if (cents > kMaxPriceCents) {
        RefuseValue(field, text, kMoneyRule);
    }
    return cents;
}

// Writes the two decimal digits one by one, so that 5 cents gives "0.05".
std::string MoneyText(UInt128 cents) {
    const UInt128 hundredths = cents % 100;
    char digits[kDecimalTextCapacity];
    std::string text(digits, WriteWholeNumber(digits, cents / 100));
    text += '.';
    text += static_cast<char>('0' + static_cast<int>(hundredths / 10));
    text += static_cast<char>('0' + static_cast<int>(hundredths % 10));
    return text;
}

// Adds half the divisor before dividing, with both sides doubled to stay whole: 100 / 8 becomes
// 208 / 16, which is 13.
UInt128 MoneyQuotient(UInt128 cents, UInt128 divisor) {
    return (cents * 2 + divisor) / (divisor * 2);
}

}  // namespace morvane
