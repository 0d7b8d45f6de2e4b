#pragma once

#include <string>

namespace morvane {

// A non-negative single-precision value with exactly two decimals, rounded half up on its exact
// binary value ("5.63" for 5.625), always with "." as separator. printf-style formatting is avoided
// on purpose: it rounds exact ties to even and follows the locale.
std::string FormatTwoDecimals(float value);

}  // namespace morvane
