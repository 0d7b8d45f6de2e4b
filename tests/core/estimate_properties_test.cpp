// Sweeps every rate combination the lists allow and checks what a person relies on in any of them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "core/catalogues.h"
#include "core/storage_estimate.h"

namespace morvane {
namespace {

// Durations from nothing to the longest the lists allow.
const EstimateSelection kDurations[] = {
    {},
    {.minutes = 1},
    {.days = 1, .hours = 3},
    {.months = 6, .hours = 3},
    {.years = 5, .months = 12, .days = 31, .hours = 24, .minutes = 60},
};

// Copies the five duration fields onto a rate. The selection is taken by value, so the caller's
// stays as it was, and the rate fields of the duration argument are ignored.
EstimateSelection WithDuration(EstimateSelection rate, const EstimateSelection& duration) {
    rate.years = duration.years;
    rate.months = duration.months;
    rate.days = duration.days;
    rate.hours = duration.hours;
    rate.minutes = duration.minutes;
    return rate;
}

// Visits each standard, plain codec, row, quality, frame rate index and gap index once, with the
// duration left at its defaults. The frame rate count depends on the standard, 25 or 30, so that
// loop sits inside the one over standards.
void ForEachPlainCodecRate(const std::function<void(const EstimateSelection&)>& visit) {
    for (int standard = 0; standard < kStandardCount; ++standard) {
        for (int codec : {0, 1}) {
            for (int row = 0; row < kResolutionRows; ++row) {
                for (int quality = 0; quality < kQualityLevels; ++quality) {
                    for (int fps = 0; fps < FrameRateRange(standard).Count(); ++fps) {
                        for (int gap = 0; gap < kIntervalRange.Count(); ++gap) {
                            // Filled by position, so the loop variables must stay in the order of
                            // the struct's fields.
                            visit({standard, codec, row, quality, fps, gap});
                        }
                    }
                }
            }
        }
    }
}

// The shown value read back must stand for the total in its unit, and the unit must be the
// largest whose threshold the total exceeds.
::testing::AssertionResult ShowsTotal(const StorageEstimate& shown, std::uint64_t total) {
    // 1024 KB is still shown in KB, as a whole number without decimals; 1025 KB is the first total
    // to move up, as 1.00 MB.
    if (shown.unit == "KB") {
        if (total <= 1024 && shown.value == std::to_string(total)) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << total << " KB shown as " << shown.value;
    }
    const double scale = shown.unit == "MB"   ? 1024.0
                         : shown.unit == "GB" ? 1048576.0
                                              : 1073741824.0;
    const double inUnit = static_cast<double>(total) / scale;
    const double value = std::strtod(shown.value.c_str(), nullptr);
    // TB has no upper limit because no larger unit follows it.
    const bool largestUnit = inUnit > 1.0 && (shown.unit == "TB" || inUnit <= 1024.0);
    // The length is checked first since size() is unsigned and would wrap round below 3. In "1.50"
    // the point is at index 1.
    const bool twoDecimals = shown.value.size() > 3 && shown.value[shown.value.size() - 3] == '.';
    // 0.005 is half of the last digit shown; the second term allows a little more as the value
    // grows.
    if (largestUnit && twoDecimals && std::abs(value - inUnit) <= 0.005 + inUnit * 1e-7) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << total << " KB shown as " << shown.value << " " << shown.unit;
}

TEST(EstimateProperties, HoldForEverySelection) {
    int failures = 0;
    ForEachPlainCodecRate([&](const EstimateSelection& plain) {
        const std::int32_t rate = EffectiveRateKbps(plain);
        const std::int32_t base =
            ReferenceRate(CodecRateTable(plain.codec), plain.resolution, plain.quality);
        // fps is an index from 0, so index 24 stands for 25 frames a second, the PAL maximum.
        const bool atMaximumFrameRate = plain.fps + 1 == MaxFrameRate(plain.standard);
        // At the top frame rate the table's rate comes through unchanged whatever the gap; below
        // it the rate must be smaller but never zero.
        const bool rateHolds = atMaximumFrameRate ? rate == base : rate > 0 && rate < base;

        EstimateSelection reduced = plain;
        reduced.codec = plain.codec + 2;  // H264+ and H265+
        // The plus codecs keep the same rate; their saving is taken from the total.
        bool totalsHold = EffectiveRateKbps(reduced) == rate;
        for (const EstimateSelection& duration : kDurations) {
            const std::uint64_t total = TotalKilobytes(WithDuration(plain, duration));
            const std::uint64_t reducedTotal = TotalKilobytes(WithDuration(reduced, duration));
            // Two thirds is taken by multiplying before dividing: 5 KB give 3, while dividing
            // first would give 2.
            totalsHold =
                totalsHold && reducedTotal == total * 2 / 3 &&
                ShowsTotal(ComputeStorageEstimate(WithDuration(plain, duration)), total) &&
                ShowsTotal(ComputeStorageEstimate(WithDuration(reduced, duration)), reducedTotal);
        }
        // The count goes up only for a failing selection, and only the first five are described,
        // so a broad fault does not flood the output; the check after the sweep still sees them
        // all.
        if ((!rateHolds || !totalsHold) && ++failures <= 5) {
            ADD_FAILURE() << "standard " << plain.standard << " codec " << plain.codec << " row "
                          << plain.resolution << " quality " << plain.quality << " fps index "
                          << plain.fps << " gap index " << plain.gap;
        }
    });
    EXPECT_EQ(failures, 0);
}

TEST(EstimateProperties, RateNeverFallsAsFrameRateRises) {
    ForEachPlainCodecRate([](const EstimateSelection& selection) {
        // The lowest frame rate has no slower neighbour, and an index of -1 would be out of range.
        if (selection.fps == 0) {
            return;
        }
        EstimateSelection slower = selection;
        --slower.fps;
        // A failed ASSERT returns from the lambda alone, so the sweep goes on to the next
        // selection. Equal rates pass, as rounding can give two neighbours the same one.
        ASSERT_GE(EffectiveRateKbps(selection), EffectiveRateKbps(slower));
    });
}

}  // namespace
}  // namespace morvane
