/*
 * Checks the storage estimate from selection to shown text: the rate in kbit/s, the total in
 * kilobytes, and the value with its unit. A table of selections with known figures goes through
 * these steps in order, so the first failing expectation shows where a figure went astray. Further
 * tests give the formatter totals at its unit borders and run it under a comma locale, which it
 * has to ignore. The locale test changes process-wide settings and puts them back before it checks
 * anything.
 */
#include "core/storage_estimate.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <locale>

namespace morvane {
namespace {

constexpr int kPal = 0;
constexpr int kNtsc = 1;
constexpr int kH264 = 0;
constexpr int kH265 = 1;
constexpr int kH265Plus = 3;

// The rate is rounded down to whole kilobytes a second before the duration multiplies it: 95
// kbit/s gives 11 KB, and 60 seconds give 660 KB, not 712.5.
struct WorkedExample {
    const char* name;
    EstimateSelection selection;
    // The rate before the reduction for "+" codecs: the H265 and H265+ examples both have 3370,
    // though their totals differ by a third.
    std::int32_t rateKbps;
    std::uint64_t kilobytes;
    StorageEstimate shown;
};

// Selections are list indices: fps 3 is 4 frames per second, gap 2 an interval of 4.
const WorkedExample kWorkedExamples[] = {
    {"defaults", {}, 95, 0, {"0", "KB"}},
    {"one minute", {.minutes = 1}, 95, 660, {"660", "KB"}},
    {"CIF one minute", {.resolution = 3, .minutes = 1}, 11, 60, {"60", "KB"}},
    {"just below a megabyte", {.quality = 1, .minutes = 1}, 143, 1020, {"1020", "KB"}},
    {"just above a megabyte", {.fps = 3, .minutes = 1}, 147, 1080, {"1.05", "MB"}},
    {"exact half rounds up", {.quality = 1, .fps = 24, .minutes = 1}, 768, 5760, {"5.63", "MB"}},
    {"single precision decides the digits",
     {.fps = 5, .gap = 2, .months = 6, .hours = 3},
     155,
     295'693'200,
     {"281.99", "GB"}},
    {"1080P excellent for a day",
     {.resolution = 14, .quality = 5, .fps = 24, .days = 1},
     8192,
     88'473'600,
     {"84.38", "GB"}},
    {"H265 4K for a month",
     {.codec = kH265, .resolution = 24, .quality = 3, .fps = 14, .gap = 2, .months = 1},
     3370,
     1'091'232'000,
     {"1.02", "TB"}},
    {"H265+ is two thirds",
     {.codec = kH265Plus, .resolution = 24, .quality = 3, .fps = 14, .gap = 2, .months = 1},
     3370,
     727'488'000,
     {"693.79", "GB"}},
    {"NTSC at its maximum frame rate",
     {.standard = kNtsc, .resolution = 11, .quality = 2, .fps = 29, .gap = 3, .hours = 1},
     2048,
     921'600,
     {"900.00", "MB"}},
    {"PAL at its maximum frame rate",
     {.standard = kPal, .resolution = 11, .quality = 2, .fps = 24, .gap = 3, .hours = 1},
     2048,
     921'600,
     {"900.00", "MB"}},
    {"largest selection exceeds 32 bits",
     {.standard = kNtsc,
      .codec = kH264,
      .resolution = 24,
      .quality = 5,
      .fps = 29,
      .gap = 10,
      .years = 5,
      .months = 12,
      .days = 31,
      .hours = 24,
      .minutes = 60},
     13312,
     318'743'193'600,
     {"296.85", "TB"}},
    {"unknown codec yields nothing", {.codec = 7, .hours = 1}, 0, 0, {"0", "KB"}},
    // Outside the lists: the product keeps its low 64 bits.
    {"negative duration wraps", {.minutes = -1}, 95, 0 - 660ull, {"17179869184.00", "TB"}},
};

TEST(StorageEstimate, WorkedExamples) {
    for (const WorkedExample& example : kWorkedExamples) {
        SCOPED_TRACE(example.name);
        EXPECT_EQ(EffectiveRateKbps(example.selection), example.rateKbps);
        EXPECT_EQ(TotalKilobytes(example.selection), example.kilobytes);
        const StorageEstimate shown = ComputeStorageEstimate(example.selection);
        // In "single precision decides the digits", 295,693,200 KB lie halfway between two floats.
        // The even one, 295,693,184, is 281.99499... GB and shows 281.99, where the exact
        // 281.99501... would show 282.00.
        EXPECT_EQ(shown.value, example.shown.value);
        EXPECT_EQ(shown.unit, example.shown.unit);
    }
}

TEST(StorageEstimate, LongestDurationInSeconds) {
    const EstimateSelection longest{
        .years = 5, .months = 12, .days = 31, .hours = 24, .minutes = 60};
    // A year counts 365 days and a month 30, so the days are 1825 + 360 + 31 = 2216; 24 hours and
    // 60 minutes add 90,000 seconds.
    EXPECT_EQ(DurationSeconds(longest), 191'552'400);
}

struct UnitCase {
    std::uint64_t kilobytes;
    StorageEstimate shown;
};

// Strict means that 1024 of a unit still shows in that unit and one kilobyte more moves up: 1024
// KB, then 1.00 MB for 1025. TB is the last unit here, so 2^64 - 1 KB shows as 2^34 TB.
TEST(FormatStorage, ThresholdsAreStrictAndTiesRoundUp) {
    const UnitCase cases[] = {
        {0, {"0", "KB"}},
        {1024, {"1024", "KB"}},
        {1025, {"1.00", "MB"}},
        {13'440, {"13.13", "MB"}},  // 13.125 exactly
        {1'048'576, {"1024.00", "MB"}},
        {1'048'577, {"1.00", "GB"}},
        {1'073'741'824, {"1024.00", "GB"}},
        {1'073'741'825, {"1.00", "TB"}},
        {5'368'709'120, {"5.00", "TB"}},
        // Past 32 bits, and the largest total there is.
        {std::numeric_limits<std::uint64_t>::max(), {"17179869184.00", "TB"}},
    };
    for (const UnitCase& c : cases) {
        const StorageEstimate shown = FormatStorage(c.kilobytes);
        EXPECT_EQ(shown.value, c.shown.value) << c.kilobytes;
        EXPECT_EQ(shown.unit, c.shown.unit) << c.kilobytes;
    }
}

// A locale with "," as decimal separator and "." grouping, the kind a person may have chosen.
class CommaDecimals : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character is a group size, the byte of value 3 and not the digit: groups of three.
    std::string do_grouping() const override { return "\3"; }
};

TEST(FormatStorage, SeparatorIgnoresTheLocale) {
    // The locale owns the facet made with new and deletes it. A locale combined this way has no
    // name, so the C library's locale is set separately below.
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // Copied into a string, because a later setlocale call may overwrite the text the pointer
    // refers to.
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    // Stops at the first name the system has installed. With none of them the C locale stays as it
    // was, and the C++ locale alone makes the test.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            break;
        }
    }

    // 1,091,232,000,000 / 2^30 = 1016.289..., a whole part of four digits, so a grouping separator
    // would show as well as the comma.
    const StorageEstimate large = FormatStorage(1'091'232'000ull * 1000);
    const StorageEstimate half = FormatStorage(5760);

    // Restored before the expectations, so that failure messages and later tests run with the
    // earlier locales.
    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previous);
    EXPECT_EQ(large.value, "1016.29");
    EXPECT_EQ(half.value, "5.63");
}

}  // namespace
}  // namespace morvane
