#include "core/storage_estimate.h"

#include <array>
#include <string_view>

#include "core/catalogues.h"
#include "core/decimal_text.h"

namespace morvane {
namespace {

struct UnitStep {
    std::uint64_t threshold;  // the total must exceed it
    float scale;              // a power of two: value = total × scale
    std::string_view unit;
};

constexpr std::array<UnitStep, 3> kScaledUnits{{
    {1'073'741'824, 0x1p-30f, "TB"},
    {1'048'576, 0x1p-20f, "GB"},
    {1'024, 0x1p-10f, "MB"},
}};

char* WriteScaledValue(char* first, std::uint64_t kilobytes, float scale) {
    // The scaled value rounded once to single precision: that rounding decides digits such as
    // 281.99 against 282.00, so it must happen before the decimal rounding. Converting the integer
    // rounds it once; scaling by a power of two afterwards is exact, so the result is the same.
    return WriteTwoDecimals(first, static_cast<float>(kilobytes) * scale);
}

}  // namespace

std::int32_t DurationSeconds(const EstimateSelection& selection) {
    return selection.hours * kHours.secondsPerUnit + selection.minutes * kMinutes.secondsPerUnit +
           selection.days * kDays.secondsPerUnit + selection.months * kMonths.secondsPerUnit +
           selection.years * kYears.secondsPerUnit;
}

std::int32_t FramesPerSecond(const EstimateSelection& selection) {
    return FrameRateRange(selection.standard).ValueAt(selection.fps);
}

std::int32_t EffectiveRateKbps(const EstimateSelection& selection) {
    const RateTable table = CodecRateTable(selection.codec);
    if (table == RateTable::None) {
        return 0;
    }
    const std::int32_t base = ReferenceRate(table, selection.resolution, selection.quality);
    const std::int32_t interval = kIntervalRange.ValueAt(selection.gap);
    const std::int32_t frameRate = FramesPerSecond(selection);
    // One multiplication of the whole numerator, then one truncating division.
    const std::int32_t numerator = (interval * frameRate + 9) * base;
    return numerator / (MaxFrameRate(selection.standard) * interval + 9);
}

std::uint64_t RecordedKilobytes(const EstimateSelection& selection, std::uint64_t seconds) {
    return RecordedKilobytes(KilobytesPerSecond(EffectiveRateKbps(selection)),
                             CodecReducesToTwoThirds(selection.codec), seconds);
}

std::uint64_t KilobytesPerSecond(std::int32_t effectiveRateKbps) {
    // The eighth is taken from the rate before the duration multiplies it.
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(effectiveRateKbps) / 8);
}

std::uint64_t RecordedKilobytes(std::uint64_t kilobytesPerSecond, bool twoThirds,
                                std::uint64_t seconds) {
    // Unsigned arithmetic makes a wrap of the product defined.
    std::uint64_t total = kilobytesPerSecond * seconds;
    if (twoThirds) {
        total = total * 2 / 3;
    }
    return total;
}

std::uint64_t TotalKilobytes(const EstimateSelection& selection) {
    // A negative duration sign-extends, as the calculator's arithmetic does.
    return RecordedKilobytes(selection, static_cast<std::uint64_t>(
                                            static_cast<std::int64_t>(DurationSeconds(selection))));
}

StorageEstimate FormatStorage(std::uint64_t kilobytes) {
    return StorageFigureOf(kilobytes).Estimate();
}

StorageFigure StorageFigureOf(std::uint64_t kilobytes) {
    StorageFigure figure;
    const auto shown = [&figure](const char* end, std::string_view unit) {
        figure.length = static_cast<std::uint8_t>(end - figure.digits);
        figure.unit = unit;
        return figure;
    };
    for (const UnitStep& step : kScaledUnits) {
        if (kilobytes > step.threshold) {
            return shown(WriteScaledValue(figure.digits, kilobytes, step.scale), step.unit);
        }
    }
    return shown(WriteWholeNumber(figure.digits, kilobytes), "KB");
}

StorageEstimate ComputeStorageEstimate(const EstimateSelection& selection) {
    return FormatStorage(TotalKilobytes(selection));
}

}  // namespace morvane
