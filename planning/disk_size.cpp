/*
 * Turns a written disk size into exact whole bytes using integers alone, so no floating-point
 * rounding enters. SizeBytes consumes the text from left to right through Digits, looks up what
 * remains as a unit, and yields nothing for a malformed size. ParseDiskSize turns that, zero or
 * too large a size into a refusal, and ParseWrittenDiskSize adds a length limit.
 */
#include "planning/disk_size.h"

#include <algorithm>
#include <optional>

#include "planning/field_values.h"
#include "planning/site_limits.h"
#include "text/ascii.h"

namespace morvane {
namespace {

// Together with the cap in ValueOf this keeps SizeBytes inside 128 bits: twelve digits times the
// largest unit, about 1.13e15, stay below 1.2e27.
constexpr std::size_t kMaxDecimals = 12;

struct SizeUnit {
    std::string_view name;
    UInt128 bytes;
};

constexpr UInt128 Power(std::uint64_t base, int exponent) {
    UInt128 value = 1;
    for (int i = 0; i < exponent; ++i) {
        value *= base;
    }
    return value;
}

// Names are matched in any case, so no two may differ by case alone: "KB" finds kB and means 1000
// bytes, never 1024.
constexpr SizeUnit kSizeUnits[] = {
    {"B", 1},
    {"kB", Power(1000, 1)},
    {"MB", Power(1000, 2)},
    {"GB", Power(1000, 3)},
    {"TB", Power(1000, 4)},
    {"PB", Power(1000, 5)},
    {"KiB", Power(1024, 1)},
    {"MiB", Power(1024, 2)},
    {"GiB", Power(1024, 3)},
    {"TiB", Power(1024, 4)},
    {"PiB", Power(1024, 5)},
};

std::optional<UInt128> UnitBytes(std::string_view name) {
    for (const SizeUnit& unit : kSizeUnits) {
        if (EqualsIgnoringCase(unit.name, name)) {
            return unit.bytes;
        }
    }
    return std::nullopt;
}

// Cuts the leading digits off text and returns them, leaving text at the first other character;
// empty when there is no digit.
std::string_view Digits(std::string_view& text) {
    const auto end =
        std::find_if_not(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    const std::string_view digits = text.substr(0, static_cast<std::size_t>(end - text.begin()));
    text.remove_prefix(digits.size());
    return digits;
}

// The number the digits write, held just past the largest size so that no count of digits can
// overflow it: a whole number of units that large is too large in any unit.
UInt128 ValueOf(std::string_view digits) {
    UInt128 value = 0;
    for (const char digit : digits) {
        value = std::min(value * 10 + static_cast<unsigned>(digit - '0'), kMaxDiskBytes + 1);
    }
    return value;
}

// Bytes of whole.decimals units, rounded down; none when the text is no such size.
std::optional<UInt128> SizeBytes(std::string_view text) {
    const std::string_view whole = Digits(text);
    std::string_view decimals;
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        decimals = Digits(text);
        if (decimals.empty()) {
            return std::nullopt;
        }
    }
    // One space is skipped; a second stays in front of the unit, which then matches no name.
    if (text.starts_with(' ')) {
        text.remove_prefix(1);
    }
    const std::optional<UInt128> unit = UnitBytes(text);
    if (whole.empty() || decimals.size() > kMaxDecimals || !unit) {
        return std::nullopt;
    }
    const UInt128 scale = Power(10, static_cast<int>(decimals.size()));
    // Multiplying before dividing keeps the fraction exact until its last step: "7.3TiB" gives 7 *
    // 1099511627776 + 3 * 1099511627776 / 10 = 8026434882764, with 0.8 of a byte dropped.
    return ValueOf(whole) * *unit + ValueOf(decimals) * *unit / scale;
}

}  // namespace

UInt128 ParseDiskSize(std::string_view field, std::string_view text) {
    const std::optional<UInt128> bytes = SizeBytes(text);
    // Zero is tested after rounding down, so "0.5B" is refused as well as "0TB".
    if (!bytes || *bytes == 0 || *bytes > kMaxDiskBytes) {
        RefuseValue(field, text,
                    "expected a size up to 1000PB with its unit, such as 8TB, 7.3TiB or 500GB: "
                    "B, kB, MB, GB, TB, PB count in powers of 1000, KiB, MiB, GiB, TiB, PiB in "
                    "powers of 1024");
    }
    return *bytes;
}

UInt128 ParseWrittenDiskSize(std::string_view field, std::string_view text) {
    // Parsed first, so a text that is both malformed and too long is told about the size format,
    // not its length.
    const UInt128 bytes = ParseDiskSize(field, text);
    if (text.size() > kMaxDiskTextCharacters) {
        RefuseValue(field, text,
                    "a disk's size is written in at most " +
                        std::to_string(kMaxDiskTextCharacters) + " characters, such as 7.3TiB");
    }
    return bytes;
}

}  // namespace morvane
