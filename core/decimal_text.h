#pragma once

#include <cstdint>
#include <string>

namespace morvane {

// Totals in bytes pass 64 bits for many cameras over years; GCC and Clang both offer this type.
__extension__ typedef unsigned __int128 UInt128;

// The texts below never follow the locale ("." always, no grouping) and never round exact ties to
// even, which is why printf-style formatting is not used for them.

// Room for any text below: 2^128 has 39 digits; a point and two decimals follow.
inline constexpr std::size_t kDecimalTextCapacity = 48;

// numerator / denominator with exactly two decimals, rounded half up on the exact quotient.
// denominator must not be 0.
std::string FormatQuotient(UInt128 numerator, std::uint64_t denominator);

// Plain decimal digits, no sign or grouping.
std::string WholeNumberText(UInt128 value);

// The same texts written in place, for reports that write many: each writes at most
// kDecimalTextCapacity characters from first and returns the end of what it wrote.
char* WriteQuotient(char* first, UInt128 numerator, std::uint64_t denominator);
char* WriteWholeNumber(char* first, UInt128 value);
// A non-negative single-precision value below 10^17 with exactly two decimals, rounded half up on
// its exact binary value ("5.63" for 5.625), written as above.
char* WriteTwoDecimals(char* first, float value);

}  // namespace morvane
