/*
 * Checks the capacity left by each RAID level and the disk counts each level accepts.
 * DiskCountProblem gives a text for a count that does not suit the level and an empty optional for
 * one that does, and the capacity cases pass through it before UsableBytes is called.
 */
#include "core/disk_array.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

// Decimal terabytes: 8 times 10^12 bytes, not 2^40 each.
constexpr std::uint64_t k8TB = 8'000'000'000'000;

TEST(DiskArray, UsableCapacityOfEachLevel) {
    struct Case {
        RaidLevel raid;
        int disks;
        // How many disks' worth of space remains, as in 7 for RAID 5 of 8.
        std::uint64_t usableDisks;
    };
    const Case cases[] = {
        {RaidLevel::None, 1, 1},  {RaidLevel::None, 3, 3},   {RaidLevel::Raid0, 2, 2},
        {RaidLevel::Raid0, 5, 5}, {RaidLevel::Raid1, 2, 1},  {RaidLevel::Raid1, 3, 1},
        {RaidLevel::Raid5, 3, 2}, {RaidLevel::Raid5, 8, 7},  {RaidLevel::Raid6, 4, 2},
        {RaidLevel::Raid6, 6, 4}, {RaidLevel::Raid10, 4, 2}, {RaidLevel::Raid10, 12, 6},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(DiskCountProblem(c.raid, c.disks), std::nullopt) << c.disks;
        EXPECT_EQ(UsableBytes({k8TB, c.disks, c.raid}), UInt128{k8TB} * c.usableDisks)
            << "RAID " << RuleOf(c.raid).name << " of " << c.disks;
    }
}

TEST(DiskArray, EachLevelNamesTheDisksItNeeds) {
    struct Case {
        RaidLevel raid;
        int disks;
        const char* problem;
    };
    const Case cases[] = {
        {RaidLevel::None, 0, "at least 1 disk is needed"},
        {RaidLevel::Raid0, 1, "RAID 0 needs at least 2 disks"},
        {RaidLevel::Raid1, 1, "RAID 1 needs at least 2 disks"},
        {RaidLevel::Raid5, 2, "RAID 5 needs at least 3 disks"},
        {RaidLevel::Raid6, 3, "RAID 6 needs at least 4 disks"},
        {RaidLevel::Raid10, 2, "RAID 10 needs an even number of disks, at least 4"},
        {RaidLevel::Raid10, 5, "RAID 10 needs an even number of disks, at least 4"},
    };
    for (const Case& c : cases) {
        // An empty optional equals no text, so a count wrongly accepted fails here.
        EXPECT_EQ(DiskCountProblem(c.raid, c.disks), c.problem);
    }
}

}  // namespace
}  // namespace morvane
