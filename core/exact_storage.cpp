#include "core/exact_storage.h"

#include "core/decimal_text.h"

namespace morvane {
namespace {

struct ExactUnit {
    const char* name;
    std::uint64_t size;  // in kilobytes for binary units, in bytes for decimal ones
};

// Largest first; a total shows in the first unit it exceeds.
constexpr ExactUnit kBinaryUnits[] = {
    {"PB", 1ull << 40},
    {"TB", 1ull << 30},
    {"GB", 1ull << 20},
    {"MB", 1ull << 10},
};

constexpr ExactUnit kDecimalUnits[] = {
    {"PB", 1'000'000'000'000'000},
    {"TB", 1'000'000'000'000},
    {"GB", 1'000'000'000},
    {"MB", 1'000'000},
};

constexpr ExactUnit kDecimalKilobyte{"kB", 1'000};

}  // namespace

StorageEstimate FormatExactStorage(UInt128 kilobytes, UnitBase base) {
    if (base == UnitBase::Binary) {
        for (const ExactUnit& unit : kBinaryUnits) {
            if (kilobytes > unit.size) {
                return {FormatQuotient(kilobytes, unit.size), unit.name};
            }
        }
        return {WholeNumberText(kilobytes), "KB"};
    }
    const UInt128 bytes = kilobytes * 1024;
    for (const ExactUnit& unit : kDecimalUnits) {
        if (bytes > unit.size) {
            return {FormatQuotient(bytes, unit.size), unit.name};
        }
    }
    return {FormatQuotient(bytes, kDecimalKilobyte.size), kDecimalKilobyte.name};
}

}  // namespace morvane
