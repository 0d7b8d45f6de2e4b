#include "storage_estimate.h"

#include <array>
#include <cmath>

#include "catalogues.h"
#include "decimal_text.h"

namespace morvane {
namespace {

struct UnitStep {
    std::uint64_t threshold;  // the total must exceed it
    int scaleExponent;        // value = total × 2^scaleExponent
    const char* unit;
};

constexpr std::array<UnitStep, 3> kScaledUnits{{
    {1'073'741'824, -30, "TB"},
    {1'048'576, -20, "GB"},
    {1'024, -10, "MB"},
}};

std::string ScaledValueText(std::uint64_t kilobytes, int scaleExponent) {
    // Exact in extended precision, then one rounding to single precision: that rounding decides
    // digits such as 281.99 against 282.00, so it must happen before the decimal rounding.
    const long double exact = std::ldexp(static_cast<long double>(kilobytes), scaleExponent);
    return FormatTwoDecimals(static_cast<float>(exact));
}

}  // namespace

std::int32_t DurationSeconds(const EstimateSelection& selection) {
    return selection.hours * kHours.secondsPerUnit + selection.minutes * kMinutes.secondsPerUnit +
           selection.days * kDays.secondsPerUnit + selection.months * kMonths.secondsPerUnit +
           selection.years * kYears.secondsPerUnit;
}

std::int32_t EffectiveRateKbps(const EstimateSelection& selection) {
    const RateTable table = CodecRateTable(selection.codec);
    if (table == RateTable::None) {
        return 0;
    }
    const std::int32_t base = ReferenceRate(table, selection.resolution, selection.quality);
    const std::int32_t interval = kIntervalRange.ValueAt(selection.gap);
    const std::int32_t frameRate = FrameRateRange(selection.standard).ValueAt(selection.fps);
    // One multiplication of the whole numerator, then one truncating division.
    const std::int32_t numerator = (interval * frameRate + 9) * base;
    return numerator / (MaxFrameRate(selection.standard) * interval + 9);
}

std::uint64_t TotalKilobytes(const EstimateSelection& selection) {
    // The eighth is taken from the rate before the duration multiplies it.
    const std::int64_t kilobytesPerSecond =
        static_cast<std::int64_t>(EffectiveRateKbps(selection)) / 8;
    auto total = static_cast<std::uint64_t>(kilobytesPerSecond *
                                            static_cast<std::int64_t>(DurationSeconds(selection)));
    if (CodecReducesToTwoThirds(selection.codec)) {
        total = total * 2 / 3;
    }
    return total;
}

StorageEstimate FormatStorage(std::uint64_t kilobytes) {
    for (const UnitStep& step : kScaledUnits) {
        if (kilobytes > step.threshold) {
            return {ScaledValueText(kilobytes, step.scaleExponent), step.unit};
        }
    }
    return {std::to_string(kilobytes), "KB"};
}

StorageEstimate ComputeStorageEstimate(const EstimateSelection& selection) {
    return FormatStorage(TotalKilobytes(selection));
}

}  // namespace morvane
