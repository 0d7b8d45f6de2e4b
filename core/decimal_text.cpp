#include "decimal_text.h"

#include <cmath>
#include <cstdint>

namespace morvane {

std::string FormatTwoDecimals(float value) {
    // A float has 24 significant bits and 100 needs 5, so value × 100 is exact in a double; floor
    // and the remainder are exact too, which makes the tie test exact.
    const double hundredths = static_cast<double>(value) * 100.0;
    const double whole = std::floor(hundredths);
    const auto cents = static_cast<std::uint64_t>(whole) + (hundredths - whole >= 0.5 ? 1 : 0);

    const std::uint64_t fraction = cents % 100;
    return std::to_string(cents / 100) + (fraction < 10 ? ".0" : ".") + std::to_string(fraction);
}

}  // namespace morvane
