// The estimate with its text against the same arithmetic and unit choice without text.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "core/storage_estimate.h"

namespace morvane {
namespace {

// Selections whose totals fall in each unit, so every branch of the unit choice is timed.
constexpr std::array kSelections{
    EstimateSelection{},
    EstimateSelection{.minutes = 1},
    EstimateSelection{.quality = 1, .fps = 24, .minutes = 1},
    EstimateSelection{.fps = 5, .gap = 2, .months = 6, .hours = 3},
    EstimateSelection{.codec = 3, .resolution = 24, .quality = 3, .fps = 14, .gap = 2, .months = 1},
    EstimateSelection{
        .standard = 1, .resolution = 11, .quality = 2, .fps = 29, .gap = 3, .hours = 1},
    EstimateSelection{.standard = 1,
                      .codec = 1,
                      .resolution = 24,
                      .quality = 5,
                      .fps = 29,
                      .gap = 10,
                      .years = 5,
                      .months = 12,
                      .days = 31,
                      .hours = 24,
                      .minutes = 60},
};

// The unit and the scaled value, as single precision, with no text made.
struct ScaledTotal {
    float value;
    int unit;  // 0 KB, 1 MB, 2 GB, 3 TB
};

ScaledTotal ScaleWithoutText(std::uint64_t kilobytes) {
    constexpr std::array<std::uint64_t, 3> kThresholds{1'024, 1'048'576, 1'073'741'824};
    int unit = 0;
    while (unit < 3 && kilobytes > kThresholds[unit]) {
        ++unit;
    }
    const long double exact = std::ldexp(static_cast<long double>(kilobytes), -10 * unit);
    return {static_cast<float>(exact), unit};
}

void ComputeStorageEstimate(benchmark::State& state) {
    std::size_t next = 0;
    for (auto _ : state) {
        StorageEstimate estimate = morvane::ComputeStorageEstimate(kSelections[next]);
        benchmark::DoNotOptimize(estimate);
        next = (next + 1) % kSelections.size();
    }
}
BENCHMARK(ComputeStorageEstimate);

void ComputeStorageEstimate_Floor_NoText(benchmark::State& state) {
    std::size_t next = 0;
    for (auto _ : state) {
        ScaledTotal total = ScaleWithoutText(TotalKilobytes(kSelections[next]));
        benchmark::DoNotOptimize(total);
        next = (next + 1) % kSelections.size();
    }
}
BENCHMARK(ComputeStorageEstimate_Floor_NoText);

}  // namespace
}  // namespace morvane
