#pragma once

#include <cstdint>

#include "core/decimal_text.h"
#include "core/storage_estimate.h"

namespace morvane {

// How large a unit is: KB, MB, ... of 1024, or kB, MB, ... of 1000 bytes as disk labels count.
enum class UnitBase { Binary = 1024, Decimal = 1000 };

// A total of kilobytes (1024 bytes each) exactly, in the largest unit it exceeds, with two
// decimals rounded half up. Binary: KB as a whole number as the calculator shows it, then MB, GB,
// TB and PB. Decimal: kB, MB, GB, TB and PB of the total's bytes. Unlike the calculator's figure
// there is no single-precision step, so no digit is lost however large the total.
StorageEstimate FormatExactStorage(UInt128 kilobytes, UnitBase base);
StorageFigure ExactStorageFigure(UInt128 kilobytes, UnitBase base);

// A disk's capacity from its exact bytes, in the largest unit it fills (so exactly 1 TB is
// "1.00 TB"), with two decimals rounded half up; below the smallest unit, in KB (binary) or kB.
StorageEstimate FormatExactCapacity(UInt128 bytes, UnitBase base);

}  // namespace morvane
