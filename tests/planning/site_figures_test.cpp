#include "planning/site_figures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace morvane {
namespace {

// The streams are counted in parts of a bit; a third of a bit is this many of them.
constexpr std::uint64_t kPartsPerThird = kRatePartsPerBit / 3;

constexpr std::uint64_t kSecondsInADay = 86'400;
constexpr std::int32_t kH264Plus = 2;

CameraGroup GroupOn(std::string recorder, EstimateSelection selection, int cameras,
                    RecordingSchedule schedule = {}) {
    CameraGroup group;
    group.selection = selection;
    group.cameras = cameras;
    group.schedule = schedule;
    group.recorder = std::move(recorder);
    return group;
}

Recorder RecorderNamed(std::string name, std::uint64_t diskBytes, int disks, RaidLevel raid) {
    Recorder recorder;
    recorder.name = std::move(name);
    recorder.array = {diskBytes, disks, raid};
    return recorder;
}

// North records 12 cameras measured at 4.5 Mbit/s with 64 kbit/s of audio, and 20 at the table's
// 768 kbit/s (96 KB a second) for 12 hours a day at 50 %, on four 8 TB disks in RAID 5 with a
// spare and a 10 % reserve, within 200 Mbit/s. South records 24 "+" cameras of 1024 KB a second
// at 25 % on two 4 TB disks of their own.
Site TwoRecorderSite() {
    CameraGroup gates = GroupOn("north", {}, 12);
    gates.customKbps = 4500;
    gates.audioKbps = 64;
    Site site;
    site.name = "depot";
    site.retentionDays = 30;
    site.groups = {
        gates,
        GroupOn("north", {.quality = 1, .fps = 24}, 20, {12, 50}),
        GroupOn("south", {.codec = kH264Plus, .resolution = 14, .quality = 5, .fps = 24}, 24,
                {24, 25}),
    };
    Recorder north = RecorderNamed("north", 8'000'000'000'000, 4, RaidLevel::Raid5);
    north.hotSpares = 1;
    north.reservePercent = 10;
    north.maxKbps = 200'000;
    site.recorders = {north, RecorderNamed("south", 4'000'000'000'000, 2, RaidLevel::None)};
    return site;
}

TEST(SiteFigures, TwoRecordersWithATargetAndAMeasuredRate) {
    const SiteFigures figures = ComputeSiteFigures(TwoRecorderSite(), UnitBase::Decimal);
    const std::uint64_t month = 30 * kSecondsInADay;

    // 4,564,000 bits a second for 30 days: 11,829,888,000,000 bits, 1,444,078,125 KB a camera.
    const UInt128 gatesCamera = UInt128{4'564'000} * month / 8192;
    const UInt128 yardCamera = UInt128{96} * month * 600 / 2400;             // 62,208,000
    const UInt128 southCamera = UInt128{1024} * month * 2 / 3 * 600 / 2400;  // 442,368,000
    ASSERT_EQ(figures.groups.size(), 3u);
    EXPECT_EQ(figures.groups[0].targetKilobytesPerCamera, gatesCamera);
    EXPECT_EQ(figures.groups[0].target->kilobytes, gatesCamera * 12);
    EXPECT_EQ(figures.groups[1].target->kilobytes, yardCamera * 20);
    EXPECT_EQ(figures.groups[2].target->kilobytes, southCamera * 24);
    EXPECT_EQ(figures.groups[0].perCamera.parts, UInt128{4'564'000} * kRatePartsPerBit);
    EXPECT_EQ(figures.groups[2].total.parts, UInt128{24} * 8192 * 1024 * 2 * kPartsPerThird);
    EXPECT_EQ(figures.groups[0].recorder, 0u);
    EXPECT_EQ(figures.groups[2].recorder, 1u);

    ASSERT_EQ(figures.recorders.size(), 2u);
    const RecorderFigures& north = figures.recorders[0];
    EXPECT_EQ(north.cameras, 32u);
    EXPECT_EQ(north.incoming.parts, (UInt128{12} * 4'564'000 + UInt128{20} * 768 * 1024) *
                                        kRatePartsPerBit);  // 70.5 Mbit/s
    EXPECT_EQ(north.bandwidthKept, true);
    EXPECT_EQ(north.usableBytes, UInt128{24'000'000'000'000});
    EXPECT_EQ(north.recordingBytes, UInt128{21'600'000'000'000});
    ASSERT_TRUE(north.target.has_value());
    const UInt128 northNeeded = (gatesCamera * 12 + yardCamera * 20) * 1024;  // 19.02 TB
    EXPECT_EQ(north.target->neededBytes, northNeeded);
    EXPECT_TRUE(north.target->targetKept);
    EXPECT_EQ(north.target->disksNeeded, 4);  // three disks of data: 21.6 TB after the reserve
    EXPECT_EQ(north.target->baysNeeded, 5);
    // Each camera's kilobytes, worked out apart: the gates' exact bits over 8192, the yard's
    // 96 KB a second for a quarter of the time, each rounded up.
    const auto northKilobytes = [](std::uint64_t seconds) {
        const UInt128 gates = (UInt128{4'564'000} * seconds + 8191) / 8192;
        const UInt128 yard = (UInt128{96} * seconds * 600 + 2399) / 2400;
        return gates * 12 + yard * 20;
    };
    const UInt128 northLimit = UInt128{21'600'000'000'000} / 1024;
    ASSERT_TRUE(north.retentionSeconds.has_value());
    EXPECT_LE(northKilobytes(*north.retentionSeconds), northLimit);
    EXPECT_GT(northKilobytes(*north.retentionSeconds + 1), northLimit);

    const RecorderFigures& south = figures.recorders[1];
    EXPECT_EQ(south.cameras, 24u);
    EXPECT_EQ(south.bandwidthKept, std::nullopt);
    ASSERT_TRUE(south.target.has_value());
    EXPECT_EQ(south.target->neededBytes, southCamera * 24 * 1024);  // 10.87 TB on 8 TB
    EXPECT_FALSE(south.target->targetKept);
    EXPECT_EQ(south.target->disksNeeded, 3);
    EXPECT_EQ(south.target->baysNeeded, 3);
    // 8 TB hold 7,812,500,000 KB, 325,520,833 a camera: a quarter of the whole kilobytes of
    // 2048/3 KB a second, rounded up, passes that after 1,907,348 s.
    EXPECT_EQ(south.retentionSeconds, 1'907'348u);

    EXPECT_EQ(figures.total.cameras, 56u);
    EXPECT_EQ(figures.total.rate.parts,
              north.incoming.parts + UInt128{24} * 8192 * 1024 * 2 * kPartsPerThird);
    ASSERT_TRUE(figures.total.target.has_value());
    EXPECT_EQ(figures.total.target->kilobytes,
              gatesCamera * 12 + yardCamera * 20 + southCamera * 24);
    EXPECT_EQ(figures.total.target->storage.Value(), "29.89");  // 29,890,487,808,000 bytes
    EXPECT_EQ(figures.total.target->storage.unit, "TB");
    EXPECT_EQ(figures.total.usableBytes, UInt128{32'000'000'000'000});
    EXPECT_EQ(figures.total.recordingBytes, UInt128{29'600'000'000'000});

    const std::vector<SiteCheck> checks = {
        {0, SiteCheckKind::RetentionKept, true},
        {0, SiteCheckKind::BandwidthWithinLimit, true},
        {1, SiteCheckKind::RetentionKept, false},
    };
    ASSERT_EQ(figures.checks.size(), checks.size());
    for (std::size_t i = 0; i < checks.size(); ++i) {
        EXPECT_EQ(figures.checks[i].recorder, checks[i].recorder) << i;
        EXPECT_EQ(figures.checks[i].kind, checks[i].kind) << i;
        EXPECT_EQ(figures.checks[i].passed, checks[i].passed) << i;
    }
    EXPECT_FALSE(figures.checksPassed);
}

TEST(SiteFigures, WithoutATargetOnlyLimitsAreChecked) {
    Site site = TwoRecorderSite();
    site.retentionDays.reset();
    site.recorders[1].maxKbps = 134'217;  // south streams 134,217,728 bits a second
    const SiteFigures figures = ComputeSiteFigures(site, UnitBase::Binary);
    EXPECT_EQ(figures.groups[0].target, std::nullopt);
    EXPECT_EQ(figures.groups[0].targetKilobytesPerCamera, std::nullopt);
    EXPECT_EQ(figures.total.target, std::nullopt);
    EXPECT_EQ(figures.recorders[0].target, std::nullopt);
    ASSERT_EQ(figures.checks.size(), 2u);
    EXPECT_EQ(figures.checks[0].kind, SiteCheckKind::BandwidthWithinLimit);
    EXPECT_TRUE(figures.checks[0].passed);
    EXPECT_EQ(figures.checks[1].recorder, 1u);
    EXPECT_FALSE(figures.checks[1].passed);
    EXPECT_FALSE(figures.checksPassed);

    site.recorders[1].maxKbps = 134'218;
    EXPECT_TRUE(ComputeSiteFigures(site, UnitBase::Binary).checksPassed);
}

TEST(SiteFigures, WithOneRecorderAGroupMayLeaveItsNameOut) {
    Site site;
    site.retentionDays = 1;
    site.groups = {GroupOn("", {.quality = 1, .fps = 24}, 3),
                   GroupOn("only", {.quality = 1, .fps = 24}, 2)};
    site.recorders = {RecorderNamed("only", 1'000'000'000'000, 1, RaidLevel::None)};
    const SiteFigures figures = ComputeSiteFigures(site, UnitBase::Binary);
    EXPECT_EQ(figures.groups[0].recorder, 0u);
    EXPECT_EQ(figures.recorders[0].cameras, 5u);
    // 5 cameras at 96 KB a second for a day: 41,472,000 KB, 42,467,328,000 bytes.
    EXPECT_EQ(figures.recorders[0].target->neededBytes, UInt128{42'467'328'000});
    EXPECT_EQ(figures.groups[0].target->kilobytes, UInt128{24'883'200});
    EXPECT_TRUE(figures.checksPassed);
}

TEST(SiteFigures, ALargeSiteGivesEachRecorderItsOwnGroups) {
    constexpr int kRecorders = 100;
    constexpr int kGroups = 100'000;
    Site site;
    site.retentionDays = 30;
    for (int r = 0; r < kRecorders; ++r) {
        site.recorders.push_back(
            RecorderNamed(std::to_string(r), 8'000'000'000'000, 8, RaidLevel::Raid6));
    }
    for (int g = 0; g < kGroups; ++g) {
        CameraGroup group = GroupOn(std::to_string(g % kRecorders), {}, 1 + g % 3);
        group.customKbps = 8192;  // 1000 KB a second
        site.groups.push_back(group);
    }
    const SiteFigures figures = ComputeSiteFigures(site, UnitBase::Decimal);
    // Each recorder gets the groups g ≡ r (mod 100), whose cameras cycle 1, 2, 3 with g.
    for (int r = 0; r < kRecorders; ++r) {
        std::uint64_t cameras = 0;
        for (int g = r; g < kGroups; g += kRecorders) {
            cameras += static_cast<std::uint64_t>(1 + g % 3);
        }
        const RecorderFigures& recorder = figures.recorders[static_cast<std::size_t>(r)];
        EXPECT_EQ(recorder.cameras, cameras) << r;
        // 48 TB of recording bytes at 1000 KB a second a camera.
        EXPECT_EQ(recorder.retentionSeconds, UInt128{48'000'000'000'000} / 1024 / 1000 / cameras);
    }
    EXPECT_EQ(figures.total.cameras, 199'999u);
}

// 1 Mbit/s cameras write 10,546,875 KB a day, 1e6 / 8192 KB a second.
CameraGroup MeasuredGroup(std::string name, std::string recorder, int cameras,
                          std::optional<int> keepDays = std::nullopt) {
    CameraGroup group = GroupOn(std::move(recorder), {}, cameras);
    group.name = std::move(name);
    group.customKbps = 1000;
    group.keepDays = keepDays;
    return group;
}

// A main stream kept 14 days, a second recording kept 60, and one kept for the target of 30,
// on four 600 GB disks of their own with a spare, within 3.5 Mbit/s.
Site OwnRetentionSite(int headroom) {
    Site site;
    site.retentionDays = 30;
    site.headroomPercent = headroom;
    site.groups = {MeasuredGroup("main", "nvr", 1, 14), MeasuredGroup("second", "nvr", 1, 60),
                   MeasuredGroup("target", "nvr", 1)};
    Recorder nvr = RecorderNamed("nvr", 600'000'000'000, 4, RaidLevel::None);
    nvr.hotSpares = 1;
    nvr.maxKbps = 3'500;
    site.recorders = {nvr};
    return site;
}

TEST(SiteFigures, EachGroupNeedsAndHoldsItsOwnDays) {
    const SiteFigures figures = ComputeSiteFigures(OwnRetentionSite(0), UnitBase::Decimal);
    const UInt128 day = 10'546'875;
    EXPECT_EQ(figures.groups[0].target->kilobytes, day * 14);
    EXPECT_EQ(figures.groups[1].target->kilobytes, day * 60);
    EXPECT_EQ(figures.groups[2].target->kilobytes, day * 30);
    const RecorderFigures& nvr = figures.recorders[0];
    EXPECT_EQ(nvr.target->neededBytes, day * 104 * 1024);  // 1,123,200,000,000 bytes
    EXPECT_EQ(nvr.target->neededBytesWorst, nvr.target->neededBytes);
    EXPECT_EQ(nvr.target->disksNeeded, 2);
    // 2.4 TB hold 2,343,750,000 KB: less 74 days' of the two kept groups, 1,563,281,250 KB are
    // left to the third, 12,806,400 seconds.
    EXPECT_EQ(nvr.retentionSeconds, 12'806'400u);
    EXPECT_EQ(nvr.retentionSecondsWorst, nvr.retentionSeconds);
    EXPECT_EQ(nvr.bandwidthKept, true);
    EXPECT_TRUE(figures.checksPassed);
}

TEST(SiteFigures, HeadroomLiftsEveryRecorderFigureAndItsChecks) {
    const SiteFigures figures = ComputeSiteFigures(OwnRetentionSite(20), UnitBase::Decimal);
    const RecorderFigures& nvr = figures.recorders[0];
    // The typical figures stay; the worst are 120 % of them, the need rounded up.
    EXPECT_EQ(nvr.target->neededBytes, 1'123'200'000'000u);
    EXPECT_EQ(nvr.target->neededBytesWorst, 1'347'840'000'000u);
    EXPECT_TRUE(nvr.target->targetKept);
    // Two 600 GB disks hold the typical need, not the worst: three, and a bay for the spare.
    EXPECT_EQ(nvr.target->disksNeeded, 3);
    EXPECT_EQ(nvr.target->baysNeeded, 4);
    EXPECT_EQ(nvr.retentionSeconds, 12'806'400u);
    // The need times 1.2 within 2.4 TB: 1,953,125,000 KB, 1,172,656,250 of them for the third.
    EXPECT_EQ(nvr.retentionSecondsWorst, 9'606'400u);
    EXPECT_EQ(nvr.incoming.parts, UInt128{3'000'000} * kRatePartsPerBit);
    EXPECT_EQ(nvr.incomingWorst.parts, UInt128{3'600'000} * kRatePartsPerBit);
    EXPECT_EQ(nvr.bandwidthKept, false);  // 3.6 Mbit/s over 3.5
    EXPECT_FALSE(figures.checksPassed);
    EXPECT_EQ(figures.total.rateWorst.parts, nvr.incomingWorst.parts);
    EXPECT_EQ(figures.total.target->bytesWorst, 1'347'840'000'000u);
}

TEST(SiteFigures, FurtherStreamsOnAnotherRecorderCountTheirStorageButNotTheirCameras) {
    Site site;
    site.retentionDays = 1;
    site.groups = {MeasuredGroup("main", "north", 4), MeasuredGroup("sub", "south", 3)};
    site.groups[1].streamOf = "main";
    site.recorders = {RecorderNamed("north", 8'000'000'000'000, 1, RaidLevel::None),
                      RecorderNamed("south", 8'000'000'000'000, 1, RaidLevel::None)};
    const SiteFigures figures = ComputeSiteFigures(site, UnitBase::Decimal);
    const RecorderFigures& south = figures.recorders[1];
    EXPECT_EQ(figures.recorders[0].cameras, 4u);
    EXPECT_EQ(south.cameras, 0u);
    EXPECT_EQ(south.streams, 3u);
    EXPECT_EQ(south.target->neededBytes, UInt128{10'546'875} * 3 * 1024);
    EXPECT_EQ(south.incoming.parts, UInt128{3'000'000} * kRatePartsPerBit);
    EXPECT_TRUE(south.retentionSeconds.has_value());
    EXPECT_EQ(figures.total.cameras, 4u);
    EXPECT_EQ(figures.total.streams, 7u);
    EXPECT_EQ(figures.total.target->kilobytes, UInt128{10'546'875} * 7);
}

}  // namespace
}  // namespace morvane
