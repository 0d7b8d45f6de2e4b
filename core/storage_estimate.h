#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/decimal_text.h"

namespace morvane {

// The calculator's list positions. Every field is an index into its list (see catalogues.h):
// fps 0 means 1 frame per second, gap 0 an I-frame interval of 2, years 3 three years.
struct EstimateSelection {
    std::int32_t standard = 0;
    std::int32_t codec = 0;
    std::int32_t resolution = 0;
    std::int32_t quality = 0;
    std::int32_t fps = 0;
    std::int32_t gap = 0;
    std::int32_t years = 0;
    std::int32_t months = 0;
    std::int32_t days = 0;
    std::int32_t hours = 0;
    std::int32_t minutes = 0;

    bool operator==(const EstimateSelection&) const = default;
};

// The frames a second the selection's list position stands for in its standard's list.
std::int32_t FramesPerSecond(const EstimateSelection& selection);

// What the calculator shows: "5.63" and "MB".
struct StorageEstimate {
    std::string value;
    std::string unit;
};

// The same figure held in place, for reports that show millions: the unit refers to a constant
// text of the program.
struct StorageFigure {
    char digits[kDecimalTextCapacity];
    std::uint8_t length = 0;
    std::string_view unit;

    std::string_view Value() const { return {digits, length}; }
    StorageEstimate Estimate() const { return {std::string(Value()), std::string(unit)}; }
};

// The steps of the estimate, exposed for tools that report them. Indices must lie inside
// their lists; a codec outside the four known ones yields a rate of 0.
std::int32_t DurationSeconds(const EstimateSelection& selection);
std::int32_t EffectiveRateKbps(const EstimateSelection& selection);
// Kilobytes one camera records in the given seconds, after the two-thirds reduction of the "+"
// codecs: the calculator's arithmetic for any duration. The products keep their low 64 bits.
std::uint64_t RecordedKilobytes(const EstimateSelection& selection, std::uint64_t seconds);
// The same from its parts: the rate's whole kilobytes a second (of EffectiveRateKbps) and
// whether the codec records two thirds of it.
std::uint64_t KilobytesPerSecond(std::int32_t effectiveRateKbps);
std::uint64_t RecordedKilobytes(std::uint64_t kilobytesPerSecond, bool twoThirds,
                                std::uint64_t seconds);
// RecordedKilobytes over the selected duration.
std::uint64_t TotalKilobytes(const EstimateSelection& selection);
// Chooses the unit for a total and formats the value: two decimals rounded half up, "." always.
StorageEstimate FormatStorage(std::uint64_t kilobytes);
StorageFigure StorageFigureOf(std::uint64_t kilobytes);

StorageEstimate ComputeStorageEstimate(const EstimateSelection& selection);

}  // namespace morvane
