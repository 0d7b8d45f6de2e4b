#include "planning/recorder_figures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace morvane {
namespace {

constexpr std::uint64_t k8TB = 8'000'000'000'000;
constexpr std::uint64_t kDay = 86'400;

// 8192 kbit/s of 1000 bits is 8,192,000 bits, exactly 1000 KB, a second.
constexpr std::uint64_t kThousandKilobytesKbps = 8192;

CameraGroup Measured(std::uint64_t customKbps, int cameras) {
    CameraGroup group;
    group.customKbps = customKbps;
    group.cameras = cameras;
    return group;
}

Recorder RecorderOf(std::uint64_t diskBytes, int disks, RaidLevel raid, int reserve = 0,
                    int hotSpares = 0) {
    Recorder recorder;
    recorder.name = "recorder";
    recorder.array = {diskBytes, disks, raid};
    recorder.reservePercent = reserve;
    recorder.hotSpares = hotSpares;
    return recorder;
}

std::vector<const CameraGroup*> PointersTo(const std::vector<CameraGroup>& groups) {
    std::vector<const CameraGroup*> pointers;
    for (const CameraGroup& group : groups) {
        pointers.push_back(&group);
    }
    return pointers;
}

// The test's own capacity arithmetic: the disks that hold data at each level, less the reserve.
UInt128 ExpectedRecordingBytes(std::uint64_t diskBytes, int disks, RaidLevel raid, int reserve) {
    int dataDisks = disks;
    switch (raid) {
        case RaidLevel::Raid1:
            dataDisks = 1;
            break;
        case RaidLevel::Raid5:
            dataDisks = disks - 1;
            break;
        case RaidLevel::Raid6:
            dataDisks = disks - 2;
            break;
        case RaidLevel::Raid10:
            dataDisks = disks / 2;
            break;
        default:
            break;
    }
    return UInt128{diskBytes} * static_cast<std::uint64_t>(dataDisks) *
           static_cast<std::uint64_t>(100 - reserve) / 100;
}

TEST(RecorderFigures, ReserveLeavesLessToRecordAndHotSparesHoldNothing) {
    struct Case {
        Recorder recorder;
        std::uint64_t usable;
        std::uint64_t recording;
    };
    const Case cases[] = {
        {RecorderOf(k8TB, 4, RaidLevel::Raid5, 0, 2), 24'000'000'000'000, 24'000'000'000'000},
        {RecorderOf(k8TB, 4, RaidLevel::Raid5, 10, 2), 24'000'000'000'000, 21'600'000'000'000},
        {RecorderOf(4'000'000'000'000, 6, RaidLevel::Raid6, 50, 3), 16'000'000'000'000,
         8'000'000'000'000},
        // 3,000,000,021 × 93 % = 2,790,000,019.53: rounded down to the byte.
        {RecorderOf(1'000'000'007, 3, RaidLevel::None, 7), 3'000'000'021, 2'790'000'019},
    };
    // One camera writing 1000 KB a second lasts the recording bytes' whole kilobytes / 1000.
    const std::vector<CameraGroup> groups = {Measured(kThousandKilobytesKbps, 1)};
    for (const Case& c : cases) {
        const RecorderFigures figures =
            ComputeRecorderFigures(c.recorder, PointersTo(groups), std::nullopt);
        EXPECT_EQ(figures.usableBytes, c.usable) << c.recording;
        EXPECT_EQ(figures.recordingBytes, c.recording);
        EXPECT_EQ(figures.retentionSeconds, c.recording / 1024 / 1000) << c.recording;
        EXPECT_EQ(figures.target, std::nullopt);
        EXPECT_EQ(figures.bandwidthKept, std::nullopt);
    }
}

TEST(RecorderFigures, DisksNeededIsTheFewestThatKeepTheTarget) {
    // One camera at 1000 KB a second for 30 days.
    const UInt128 needed = UInt128{1000} * 30 * kDay * 1024;  // 2,654,208,000,000 bytes
    const std::vector<CameraGroup> groups = {Measured(kThousandKilobytesKbps, 1)};
    struct Case {
        RaidLevel raid;
        std::uint64_t diskBytes;
        int reserve;
        std::optional<int> disksNeeded;
    };
    const Case cases[] = {
        {RaidLevel::None, 884'736'000'000, 0, 3},      // three disks hold it exactly
        {RaidLevel::None, 884'735'999'999, 0, 4},      // three fall 3 bytes short
        {RaidLevel::None, 1'105'920'000'000, 20, 3},   // 80 % of three disks, exactly
        {RaidLevel::None, 1'105'919'999'999, 20, 4},   // rounded down, 3 bytes short
        {RaidLevel::Raid0, 10'000'000'000'000, 0, 2},  // never fewer than the level's minimum
        {RaidLevel::Raid1, 2'654'208'000'000, 0, 2},   // one disk's worth is all RAID 1 holds
        {RaidLevel::Raid1, 2'654'207'999'999, 0, std::nullopt},
        {RaidLevel::Raid5, 663'552'000'000, 0, 5},  // four disks of data
        {RaidLevel::Raid5, 663'551'999'999, 0, 6},
        {RaidLevel::Raid6, 884'736'000'000, 0, 5},  // three of data
        {RaidLevel::Raid6, 884'735'999'999, 0, 6},
        {RaidLevel::Raid10, 884'736'000'000, 0, 6},   // three mirrored pairs
        {RaidLevel::Raid10, 530'841'600'000, 0, 10},  // five pairs
        {RaidLevel::Raid10, 530'841'599'999, 0, 12},  // never an odd count
        {RaidLevel::Raid10, k8TB, 0, 4},              // at least 4
        {RaidLevel::None, 2'654'208'000, 0, 1000},    // the most allowed, exactly
        {RaidLevel::None, 2'654'207'999, 0, std::nullopt},
        {RaidLevel::Raid10, 5'308'416'000, 0, 1000},
        {RaidLevel::Raid10, 5'308'415'999, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        const RaidRule& rule = RuleOf(c.raid);
        const Recorder recorder = RecorderOf(c.diskBytes, rule.minimumDisks, c.raid, c.reserve, 2);
        const RecorderFigures figures = ComputeRecorderFigures(recorder, PointersTo(groups), 30);
        ASSERT_TRUE(figures.target.has_value());
        const RecorderTarget& target = *figures.target;
        EXPECT_EQ(target.neededBytes, needed);
        EXPECT_EQ(target.disksNeeded, c.disksNeeded) << "RAID " << rule.name << " " << c.diskBytes;
        EXPECT_EQ(target.baysNeeded,
                  c.disksNeeded ? std::optional<int>(*c.disksNeeded + 2) : std::nullopt);
        const UInt128 atMinimum =
            ExpectedRecordingBytes(c.diskBytes, rule.minimumDisks, c.raid, c.reserve);
        EXPECT_EQ(target.targetKept, atMinimum >= needed) << c.diskBytes;
        // The case itself is right: its count keeps the target and the next fewer does not.
        const int step = rule.evenDisks ? 2 : 1;
        if (c.disksNeeded && *c.disksNeeded - step >= rule.minimumDisks) {
            EXPECT_GE(ExpectedRecordingBytes(c.diskBytes, *c.disksNeeded, c.raid, c.reserve),
                      needed);
            EXPECT_LT(ExpectedRecordingBytes(c.diskBytes, *c.disksNeeded - step, c.raid, c.reserve),
                      needed);
        }
    }
}

TEST(RecorderFigures, TargetKeptOnlyWhenTheRecordingBytesHoldIt) {
    // Two cameras at 1000 KB a second for a day: 176,947,200,000 bytes, kept by exactly that many
    // recording bytes, after a 10 % reserve.
    const std::vector<CameraGroup> groups = {Measured(kThousandKilobytesKbps, 2)};
    const UInt128 needed = UInt128{2} * 1000 * kDay * 1024;
    for (const std::uint64_t disk : {98'304'000'000ull, 98'303'999'999ull}) {
        const Recorder recorder = RecorderOf(disk, 2, RaidLevel::None, 10);
        const RecorderFigures figures = ComputeRecorderFigures(recorder, PointersTo(groups), 1);
        ASSERT_TRUE(figures.target.has_value());
        EXPECT_EQ(figures.target->neededBytes, needed);
        EXPECT_EQ(figures.target->targetKept, disk == 98'304'000'000ull) << disk;
        EXPECT_EQ(figures.target->disksNeeded, disk == 98'304'000'000ull ? 2 : 3) << disk;
    }
}

TEST(RecorderFigures, BandwidthIsKeptUpToItsLimitExactly) {
    // 4.5 Mbit/s and 32 kbit/s of audio: 4,532,000 bits a second a camera.
    CameraGroup measured = Measured(4500, 10);
    measured.audioKbps = 32;
    // Row 3 at 1 frame a second and an interval of 12 on a "+" codec: two thirds of 4 kbit/s of
    // 1024 bits, 2730.67 bits a second; 375 cameras stream 1,024,000.
    CameraGroup plus;
    plus.selection = {.codec = 2, .resolution = 3, .gap = 10};
    plus.cameras = 375;
    struct Case {
        CameraGroup group;
        std::optional<std::uint64_t> maxKbps;
        std::optional<bool> kept;
    };
    const Case cases[] = {
        {measured, std::nullopt, std::nullopt},
        {measured, 45'320, true},
        {measured, 45'319, false},
        {plus, 1024, true},
        {plus, 1023, false},
    };
    for (const Case& c : cases) {
        Recorder recorder = RecorderOf(k8TB, 1, RaidLevel::None);
        recorder.maxKbps = c.maxKbps;
        const std::vector<CameraGroup> groups = {c.group};
        const RecorderFigures figures =
            ComputeRecorderFigures(recorder, PointersTo(groups), std::nullopt);
        EXPECT_EQ(figures.bandwidthKept, c.kept) << c.maxKbps.value_or(0);
        EXPECT_EQ(figures.cameras, static_cast<std::uint64_t>(c.group.cameras));
    }
}

TEST(RecorderFigures, RetentionFollowsMeasuredRatesAudioAndSchedules) {
    // 4,516,000 bits a second for 10 hours a day at 30 %, and a table group at 96 KB a second.
    CameraGroup measured = Measured(4500, 3);
    measured.audioKbps = 16;
    measured.schedule = {10, 30};
    CameraGroup table;
    table.selection = {.quality = 1, .fps = 24};
    table.cameras = 5;
    table.schedule = {24, 100};
    const std::vector<CameraGroup> groups = {measured, table};
    // The test's own totals: each camera's exact bits, scaled and rounded up once.
    const auto totalKilobytes = [](std::uint64_t seconds) {
        const UInt128 measuredBits = UInt128{4'516'000} * seconds * 300;
        const UInt128 perMeasured = (measuredBits + 8192 * 2400 - 1) / (8192 * 2400);
        return perMeasured * 3 + UInt128{96} * seconds * 5;
    };
    const Recorder recorder = RecorderOf(k8TB, 3, RaidLevel::Raid5, 5);
    const RecorderFigures figures = ComputeRecorderFigures(recorder, PointersTo(groups), 7);
    const UInt128 limit = UInt128{15'200'000'000'000} / 1024;
    ASSERT_TRUE(figures.retentionSeconds.has_value());
    EXPECT_LE(totalKilobytes(*figures.retentionSeconds), limit);
    EXPECT_GT(totalKilobytes(*figures.retentionSeconds + 1), limit);
    ASSERT_TRUE(figures.target.has_value());
    EXPECT_EQ(figures.target->neededBytes, totalKilobytes(7 * kDay) * 1024);
    EXPECT_EQ(figures.incoming.parts,
              (UInt128{3} * 4'516'000 + UInt128{5} * 768 * 1024) * kRatePartsPerBit);
}

TEST(RecorderFigures, ARecorderWithoutGroupsNeedsItsLevelsMinimum) {
    const struct {
        RaidLevel raid;
        int minimum;
    } cases[] = {
        {RaidLevel::None, 1},  {RaidLevel::Raid0, 2}, {RaidLevel::Raid1, 2},
        {RaidLevel::Raid5, 3}, {RaidLevel::Raid6, 4}, {RaidLevel::Raid10, 4},
    };
    for (const auto& c : cases) {
        const Recorder recorder = RecorderOf(k8TB, 4, c.raid, 0, 1);
        const RecorderFigures figures = ComputeRecorderFigures(recorder, {}, 30);
        EXPECT_EQ(figures.cameras, 0u);
        EXPECT_EQ(figures.incoming.parts, 0u);
        EXPECT_EQ(figures.retentionSeconds, std::nullopt);
        ASSERT_TRUE(figures.target.has_value());
        EXPECT_EQ(figures.target->neededBytes, 0u);
        EXPECT_TRUE(figures.target->targetKept);
        EXPECT_EQ(figures.target->disksNeeded, c.minimum) << RuleOf(c.raid).name;
        EXPECT_EQ(figures.target->baysNeeded, c.minimum + 1);
    }
}

}  // namespace
}  // namespace morvane
