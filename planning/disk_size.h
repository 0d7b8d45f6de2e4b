#pragma once

#include <string>
#include <string_view>

#include "core/decimal_text.h"

namespace morvane {

// The largest disk accepted: 1000 PB.
inline constexpr UInt128 kMaxDiskBytes = UInt128{1'000'000'000'000'000'000};

// A disk's capacity as its label gives it: a number with up to 12 decimals and a unit, B, kB, MB,
// GB, TB or PB in powers of 1000, or KiB, MiB, GiB, TiB or PiB in powers of 1024, in any case,
// with or without a space: "8TB", "7.3TiB", "500 GB". Returns whole bytes, rounded down. Throws
// ValueRefusal naming the field.
UInt128 ParseDiskSize(std::string_view field, std::string_view text);
// The same, for a size a site document keeps as written: at most kMaxDiskTextCharacters long.
UInt128 ParseWrittenDiskSize(std::string_view field, std::string_view text);

}  // namespace morvane
