#include "core/exact_storage.h"

#include <span>
#include <string_view>

#include "core/decimal_text.h"

namespace morvane {
namespace {

struct ExactUnit {
    std::string_view name;
    std::uint64_t bytes;
};

// Largest first, down to the kilobyte that smaller sizes are shown in.
constexpr ExactUnit kBinaryUnits[] = {
    {"PB", 1ull << 50}, {"TB", 1ull << 40}, {"GB", 1ull << 30}, {"MB", 1ull << 20}, {"KB", 1024},
};

constexpr ExactUnit kDecimalUnits[] = {
    {"PB", 1'000'000'000'000'000},
    {"TB", 1'000'000'000'000},
    {"GB", 1'000'000'000},
    {"MB", 1'000'000},
    {"kB", 1'000},
};

std::span<const ExactUnit> UnitsOf(UnitBase base) {
    if (base == UnitBase::Binary) {
        return kBinaryUnits;
    }
    return kDecimalUnits;
}

// A total shows in the first unit it exceeds, a capacity in the first one it fills.
enum class Threshold { Exceeded, Filled };

const ExactUnit& UnitFor(UInt128 bytes, UnitBase base, Threshold threshold) {
    const std::span<const ExactUnit> units = UnitsOf(base);
    for (const ExactUnit& unit : units.first(units.size() - 1)) {
        if (bytes > unit.bytes || (threshold == Threshold::Filled && bytes == unit.bytes)) {
            return unit;
        }
    }
    return units.back();
}

}  // namespace

StorageEstimate FormatExactStorage(UInt128 kilobytes, UnitBase base) {
    return ExactStorageFigure(kilobytes, base).Estimate();
}

StorageFigure ExactStorageFigure(UInt128 kilobytes, UnitBase base) {
    const UInt128 bytes = kilobytes * 1024;
    const ExactUnit& unit = UnitFor(bytes, base, Threshold::Exceeded);
    StorageFigure figure;
    figure.unit = unit.name;
    // Below a megabyte, the calculator's whole kilobytes.
    const char* end = unit.bytes == 1024 ? WriteWholeNumber(figure.digits, kilobytes)
                                         : WriteQuotient(figure.digits, bytes, unit.bytes);
    figure.length = static_cast<std::uint8_t>(end - figure.digits);
    return figure;
}

StorageEstimate FormatExactCapacity(UInt128 bytes, UnitBase base) {
    const ExactUnit& unit = UnitFor(bytes, base, Threshold::Filled);
    return {FormatQuotient(bytes, unit.bytes), std::string(unit.name)};
}

}  // namespace morvane
