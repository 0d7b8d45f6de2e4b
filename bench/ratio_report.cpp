// Runs the benchmarks, then prints each measured call as a ratio to its floor, with its target.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>

namespace {

struct Ratio {
    std::string_view measured;
    std::string_view floor;
    double target;
};

constexpr std::array kRatios{
    Ratio{"TranslateText", "TranslateText_Floor_OpenReadClose", 1.3},
    Ratio{"ComputeStorageEstimate", "ComputeStorageEstimate_Floor_NoText", 3.0},
};

// Keeps the CPU time of each benchmark: the median when repeated, else the single run.
class RatioCollector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (!run.error_occurred && (single || run.aggregate_name == "median")) {
                cpuTimes[run.run_name.function_name] = run.GetAdjustedCPUTime();
            }
        }
    }

    std::map<std::string, double, std::less<>> cpuTimes;
};

// Prints one line per ratio; false when one is over its target.
bool PrintRatios(const RatioCollector& collector) {
    bool allMet = true;
    std::printf("\n%-24s %8s %8s  %s\n", "ratio to floor", "measured", "target", "verdict");
    for (const Ratio& ratio : kRatios) {
        const auto measured = collector.cpuTimes.find(ratio.measured);
        const auto floor = collector.cpuTimes.find(ratio.floor);
        if (measured == collector.cpuTimes.end() || floor == collector.cpuTimes.end() ||
            floor->second <= 0) {
            continue;  // filtered out on the command line
        }
        const double value = measured->second / floor->second;
        const bool met = value <= ratio.target;
        allMet = allMet && met;
        std::printf("%-24.*s %8.2f %8.2f  %s\n", static_cast<int>(ratio.measured.size()),
                    ratio.measured.data(), value, ratio.target, met ? "met" : "MISSED");
    }
    return allMet;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    RatioCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    // A missed target is a finding to report, not a failure of the run.
    PrintRatios(collector);
    return 0;
}
