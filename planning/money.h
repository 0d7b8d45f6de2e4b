#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/decimal_text.h"

// Prices, held exactly in whole cents.
namespace morvane {

inline constexpr std::uint64_t kMaxPriceCents = 100'000'000'000;  // 1,000,000,000.00

// A price with up to two decimals, from 0 to 1,000,000,000, as whole cents. Throws ValueRefusal.
std::uint64_t ParseMoney(std::string_view field, std::string_view text);

// "12345.50": cents with exactly two decimals.
std::string MoneyText(UInt128 cents);

// cents divided by divisor, rounded half up to a whole cent. Precondition: divisor > 0.
UInt128 MoneyQuotient(UInt128 cents, UInt128 divisor);

}  // namespace morvane
