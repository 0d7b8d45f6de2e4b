#include "core/recording_plan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

namespace morvane {
namespace {

// The streams are counted in parts of a bit; a third of a bit is this many of them.
constexpr std::uint64_t kPartsPerThird = kRatePartsPerBit / 3;

constexpr int kH264Plus = 2;

// Selections with known figures of the dialog: 768 kbit/s, so 96 KB every second of recording,
// and 8192 kbit/s (1080P, Excellent, 25 fps), 1024 KB a second.
constexpr EstimateSelection kWorse25{.quality = 1, .fps = 24};
constexpr EstimateSelection k1080Excellent25{.resolution = 14, .quality = 5, .fps = 24};
// Row 3 at 1 frame a second and an interval of 12: 4 kbit/s, less than a kilobyte a second, so
// nothing is written.
constexpr EstimateSelection kNothingWritten{.resolution = 3, .gap = 10};

// The figures worked out here, apart from the code: kilobytes a second of recording all day,
// two thirds (rounded down) for "+" codecs, scaled by the schedule and rounded up.
std::uint64_t Recorded(std::uint64_t perSecond, bool twoThirds, std::uint64_t seconds) {
    const std::uint64_t all = perSecond * seconds;
    return twoThirds ? all * 2 / 3 : all;
}

std::uint64_t Scheduled(std::uint64_t recorded, int hours, int motion) {
    const std::uint64_t scaled = recorded * static_cast<std::uint64_t>(hours * motion);
    return scaled / 2400 + (scaled % 2400 != 0 ? 1 : 0);
}

CameraGroup Group(EstimateSelection selection, int cameras, int hours, int motion) {
    CameraGroup group;
    group.selection = selection;
    group.cameras = cameras;
    group.schedule = {hours, motion};
    return group;
}

TEST(RecordingPlan, ScheduleScalesTheCalculatorsFigureUpToWholeKilobytes) {
    struct Case {
        EstimateSelection selection;
        std::uint64_t perSecond;
        bool twoThirds;
        std::uint64_t seconds;
        int cameras, hours, motion;
    };
    EstimateSelection plus = kWorse25;
    plus.codec = kH264Plus;
    const Case cases[] = {
        {kWorse25, 96, false, 60, 1, 24, 100},  // the calculator's 5760 KB
        {kWorse25, 96, false, 60, 1, 12, 50},   // a quarter: 1440 KB
        {kWorse25, 96, false, 60, 1, 1, 1},     // 2.4 KB needs 3
        {kWorse25, 96, false, 60, 5, 7, 33},    // 554.4 KB a camera needs 555
        {plus, 96, true, 61, 3, 24, 100},       // 5856 × 2/3 = 3904
        {plus, 96, true, 1, 1, 23, 99},         // 64 × 2277 / 2400 = 60.7...
        {k1080Excellent25, 1024, false, 86'400, 16, 10, 30},
        {k1080Excellent25, 1024, false, 5 * 31'536'000, 100'000, 24, 100},
    };
    for (const Case& c : cases) {
        const CameraGroup group = Group(c.selection, c.cameras, c.hours, c.motion);
        const std::uint64_t camera =
            Scheduled(Recorded(c.perSecond, c.twoThirds, c.seconds), c.hours, c.motion);
        EXPECT_EQ(CameraKilobytes(group, c.seconds), camera) << c.hours << " h, " << c.motion;
        EXPECT_EQ(GroupKilobytes(group, c.seconds), UInt128{camera} * c.cameras) << c.cameras;
    }
}

TEST(RecordingPlan, AllDayAtFullMotionIsTheCalculatorsFigure) {
    EstimateSelection selection = kWorse25;
    selection.codec = kH264Plus;
    selection.months = 3;
    selection.minutes = 7;
    const CameraGroup group = Group(selection, 1, 24, 100);
    const auto seconds = static_cast<std::uint64_t>(DurationSeconds(selection));
    EXPECT_EQ(CameraKilobytes(group, seconds), TotalKilobytes(selection));
}

TEST(RecordingPlan, PlanAddsItsGroupsStorageAndStreams) {
    EstimateSelection plus = k1080Excellent25;
    plus.codec = kH264Plus;
    const std::vector<CameraGroup> plan = {
        Group(kWorse25, 4, 24, 100),
        Group(k1080Excellent25, 8, 12, 40),
        Group(plus, 3, 24, 25),
    };
    const std::uint64_t day = 86'400;
    const UInt128 expected = UInt128{4} * Scheduled(96 * day, 24, 100) +
                             UInt128{8} * Scheduled(1024 * day, 12, 40) +
                             UInt128{3} * Scheduled(1024 * day * 2 / 3, 24, 25);
    EXPECT_EQ(PlanKilobytes(plan, day), expected);

    // Streams ignore the schedule; kilobits are 1024 bits; "+" streams two thirds.
    const UInt128 thirdBits = 3 * (4 * 768 * 1024 + 8 * 8192 * 1024) + 2 * (3 * 8192 * 1024);
    EXPECT_EQ(PlanStreamRate(plan).parts, thirdBits * kPartsPerThird);
    EXPECT_EQ(CameraStreamRate(Group(plus, 1, 24, 100)).parts,
              UInt128{2} * 8192 * 1024 * kPartsPerThird);
}

CameraGroup Measured(EstimateSelection selection, std::optional<std::uint64_t> customKbps,
                     int audioKbps, int hours, int motion) {
    CameraGroup group = Group(selection, 1, hours, motion);
    group.customKbps = customKbps;
    group.audioKbps = audioKbps;
    return group;
}

// What one camera of a group writes in the seconds, worked out by hand.
struct KilobytesCase {
    CameraGroup group;
    std::uint64_t seconds;
    std::uint64_t kilobytes;
};

void ExpectKilobytes(std::initializer_list<KilobytesCase> cases) {
    for (const KilobytesCase& c : cases) {
        EXPECT_EQ(CameraKilobytes(c.group, c.seconds), c.kilobytes) << c.kilobytes;
    }
}

TEST(RecordingPlan, CustomRateAndAudioAreExactAndRoundedUpOnce) {
    EstimateSelection plus = kWorse25;
    plus.codec = kH264Plus;
    ExpectKilobytes({
        // 4.5 Mbit/s for a day: 388,800,000,000 bits / 8192 = 47,460,937.5 KB.
        {Measured(kWorse25, 4500, 0, 24, 100), 86'400, 47'460'938},
        // A measured rate is not reduced for "+" codecs: 768,000 × 60 / 8192 = 5625, not 3840.
        {Measured(plus, 768, 0, 24, 100), 60, 5625},
        // The table's 5760 KB plus 64,000 × 60 / 8192 = 468.75 KB of audio.
        {Measured(kWorse25, std::nullopt, 64, 24, 100), 60, 6229},
        // The table's 3904 KB (two thirds) plus 32,000 × 61 bits of audio, × 13 × 37 / 2400:
        // 33,933,568 × 481 / 19,660,800 = 830.18.
        {Measured(plus, std::nullopt, 32, 13, 37), 61, 831},
        // 1000 bits of video and 1000 of audio make one kilobyte, not one each.
        {Measured(kWorse25, 1, 1, 24, 100), 1, 1},
        // 4,516,000 bits a second for a day, 10 h at 30 %: an eighth of 47,628,687.5 KB.
        {Measured(kWorse25, 4500, 16, 10, 30), 86'400, 5'953'711},
    });
}

TEST(RecordingPlan, LargestRatesOverTheRetentionLimitStayExact) {
    CameraGroup group = Measured(kWorse25, kMaxCustomKbps, kAudioRange.last, 24, 100);
    group.cameras = kCameraRange.last;
    const std::vector<CameraGroup> plan(10, group);
    // 1,001,024,000 bits a second (a multiple of 2^9) over the limit (of 2^12): whole kilobytes.
    const UInt128 camera = UInt128{1'001'024'000} * kRetentionLimitSeconds / 8192;
    EXPECT_EQ(CameraKilobytes(group, kRetentionLimitSeconds), camera);
    EXPECT_EQ(PlanKilobytes(plan, kRetentionLimitSeconds), camera * 100'000 * 10);
}

TEST(RecordingPlan, CustomRateAndAudioStream) {
    EstimateSelection plus = kWorse25;
    plus.codec = kH264Plus;
    struct Case {
        CameraGroup group;
        UInt128 thirdBits;
    };
    const Case cases[] = {
        {Measured(kWorse25, 4500, 0, 24, 100), UInt128{4'500'000} * 3},
        {Measured(plus, 768, 0, 24, 100), UInt128{768'000} * 3},  // not two thirds
        {Measured(kWorse25, std::nullopt, 64, 1, 1), UInt128{768 * 1024 + 64'000} * 3},
        {Measured(plus, std::nullopt, 32, 24, 100), UInt128{768 * 1024} * 2 + 32'000 * 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CameraStreamRate(c.group).parts, c.thirdBits * kPartsPerThird);
    }
}

// Independent total of a plan given as (kilobytes a second, two thirds, cameras, hours, motion).
struct GroupFigures {
    EstimateSelection selection;
    std::uint64_t perSecond;
    bool twoThirds;
    int cameras, hours, motion;
};

UInt128 ExpectedTotal(const std::vector<GroupFigures>& groups, std::uint64_t seconds) {
    UInt128 total = 0;
    for (const GroupFigures& g : groups) {
        total += static_cast<UInt128>(g.cameras) *
                 Scheduled(Recorded(g.perSecond, g.twoThirds, seconds), g.hours, g.motion);
    }
    return total;
}

std::vector<CameraGroup> PlanOf(const std::vector<GroupFigures>& groups) {
    std::vector<CameraGroup> plan;
    for (const GroupFigures& g : groups) {
        plan.push_back(Group(g.selection, g.cameras, g.hours, g.motion));
    }
    return plan;
}

TEST(RecordingPlan, RetentionIsTheLastSecondThatFits) {
    EstimateSelection plus = kWorse25;
    plus.codec = kH264Plus;
    const std::vector<std::vector<GroupFigures>> plans = {
        {{kWorse25, 96, false, 1, 24, 100}},
        {{plus, 96, true, 7, 13, 37}},
        {{kWorse25, 96, false, 12, 24, 100},
         {k1080Excellent25, 1024, false, 6, 8, 30},
         {plus, 96, true, 40, 24, 5}},
    };
    const UInt128 capacities[] = {1024, 999'999, 8'000'000'000'000, 7'300'000'000'001};
    for (const auto& groups : plans) {
        const std::vector<CameraGroup> plan = PlanOf(groups);
        for (const UInt128 capacity : capacities) {
            const auto retention = RetentionSeconds(plan, capacity);
            ASSERT_TRUE(retention.has_value());
            EXPECT_LE(ExpectedTotal(groups, *retention) * 1024, capacity);
            EXPECT_GT(ExpectedTotal(groups, *retention + 1) * 1024, capacity);
        }
        // A capacity that holds exactly the total of a day lasts that day, to the second.
        const std::uint64_t day = 86'400;
        const UInt128 exact = ExpectedTotal(groups, day) * 1024;
        EXPECT_EQ(RetentionSeconds(plan, exact), day);
        EXPECT_EQ(RetentionSeconds(plan, exact - 1), day - 1);
    }
}

TEST(RecordingPlan, RetentionBeyondTheLimitIsNotGiven) {
    const std::vector<CameraGroup> nothing = {Group(kNothingWritten, 100, 24, 100)};
    EXPECT_EQ(RetentionSeconds(nothing, 1), std::nullopt);

    const std::vector<CameraGroup> one = {Group(kWorse25, 1, 24, 100)};
    const UInt128 atLimit = UInt128{96} * kRetentionLimitSeconds * 1024;
    EXPECT_EQ(RetentionSeconds(one, atLimit - 1024), kRetentionLimitSeconds - 1);
    EXPECT_EQ(RetentionSeconds(one, atLimit), std::nullopt);
    EXPECT_EQ(RetentionSeconds(one, 1023), 0u);  // not a whole kilobyte
}

CameraGroup InScene(EstimateSelection selection, Scene scene, std::optional<std::uint64_t> kbps) {
    CameraGroup group = Group(selection, 1, 24, 100);
    group.scene = scene;
    group.customKbps = kbps;
    return group;
}

CameraGroup AtNight(CameraGroup group, int nightHours, int factor) {
    group.nightHours = nightHours;
    group.nightFactorPercent = factor;
    return group;
}

TEST(RecordingPlan, TheSceneScalesTheTablesKilobytesAfterTheTwoThirdsAndRoundsOnce) {
    EstimateSelection plus = kWorse25;
    plus.codec = kH264Plus;
    ExpectKilobytes({
        // 96 KB a second for 61 s, two thirds rounded down: 3904 KB; 70 % is 2732.8, rounded up.
        {InScene(plus, Scene::Low, std::nullopt), 61, 2733},
        // 150 % of 3904 KB.
        {InScene(plus, Scene::High, std::nullopt), 61, 5856},
        {InScene(plus, Scene::Medium, std::nullopt), 61, 3904},
        // A measured rate holds its scene: 768,000 bits × 60 s / 8192, as in a medium scene.
        {InScene(plus, Scene::High, 768), 60, 5625},
    });
    // 768 × 1024 bits a second, two thirds, 70 %: 367,001.6 bits, shown as 0.37 Mbit/s.
    EXPECT_EQ(CameraStreamRate(InScene(plus, Scene::Low, std::nullopt)).parts,
              UInt128{768} * 1024 * 2 * kPartsPerThird * 70 / 100);
}

TEST(RecordingPlan, NightsLiftTheVideoOfTheirHoursAndTheHighestStream) {
    // 4.5 Mbit/s with 64 kbit/s of audio, 8 of 24 hours at 200 %, for a day: the video writes
    // 388,800,000,000 bits × (16 + 2 × 8) / 24 and the audio 5,529,600,000 bits as it is,
    // 523,929,600,000 bits or 63,956,250 KB. The scene leaves a measured rate alone.
    CameraGroup measured = AtNight(InScene(kWorse25, Scene::High, 4500), 8, 200);
    measured.audioKbps = 64;
    EXPECT_EQ(CameraKilobytes(measured, 86'400), 63'956'250u);
    // At its highest it streams the night's 9 Mbit/s and the audio's 0.064.
    EXPECT_EQ(CameraStreamRate(measured).parts, UInt128{9'064'000} * kRatePartsPerBit);

    // The table's 96 KB a second for an hour, 2 of 12 hours at 150 % and 50 % motion:
    // 345,600 KB × (10 + 1.5 × 2) × 50 / 2400 = 93,600 KB.
    CameraGroup table = AtNight(Group(kWorse25, 1, 12, 50), 2, 150);
    EXPECT_EQ(CameraKilobytes(table, 3'600), 93'600u);
    // No night hours: the factor changes nothing.
    EXPECT_EQ(CameraKilobytes(AtNight(Group(kWorse25, 1, 12, 50), 0, 400), 3'600),
              Scheduled(96 * 3'600, 12, 50));
}

TEST(RecordingPlan, AGroupKeepsNoMoreThanItsOwnDaysInARetention) {
    // 1 Mbit/s writes 10,546,875 KB a day. Kept for 2 days, a group holds 2 days' however long
    // the others record; over a target it writes its own days.
    CameraGroup kept = InScene(kWorse25, Scene::Medium, 1000);
    kept.keepDays = 2;
    const CameraGroup other = InScene(kWorse25, Scene::Medium, 1000);
    const std::vector<CameraGroup> plan = {kept, other};
    EXPECT_EQ(PlanKilobytes(plan, 30 * 86'400), UInt128{10'546'875} * 32);
    // 100 days' worth: 2 of them for the kept group, so the other records 98 days.
    const UInt128 capacity = UInt128{10'546'875} * 100 * 1024;
    EXPECT_EQ(RetentionSeconds(plan, capacity), 98 * 86'400u);
    // Only kept groups: the retention never fills the capacity.
    EXPECT_EQ(RetentionSeconds(std::vector<CameraGroup>{kept}, capacity), std::nullopt);
    // With 25 % headroom the need is 5/4 of the figures: 80 days' worth, 78 for the other.
    EXPECT_EQ(RetentionSeconds(RecordingsOf(std::vector<const CameraGroup*>{&kept, &other}),
                               capacity, 25),
              78 * 86'400u);
}

}  // namespace
}  // namespace morvane
