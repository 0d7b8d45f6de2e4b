/*
 * Decides which disk counts a RAID level accepts and how much of the array is left for data. The
 * rule table drives the check and its message, while the capacity comes from a switch of its own,
 * so a new level needs an entry in both.
 */
#include "core/disk_array.h"

#include <algorithm>

namespace morvane {
namespace {

// Kept out of the table so that RaidRules() does not list it; RuleOf falls back to it.
constexpr RaidRule kNoRaid{RaidLevel::None, "", 1, false};

constexpr RaidRule kRaidRules[] = {
    {RaidLevel::Raid0, "0", 2, false},  {RaidLevel::Raid1, "1", 2, false},
    {RaidLevel::Raid5, "5", 3, false},  {RaidLevel::Raid6, "6", 4, false},
    {RaidLevel::Raid10, "10", 4, true},
};

// How many disks' worth of the array holds data.
int DataDisks(RaidLevel level, int disks) {
    switch (level) {
        case RaidLevel::None:
        case RaidLevel::Raid0:
            return disks;
        case RaidLevel::Raid1:
            return 1;  // every disk holds the same data
        case RaidLevel::Raid5:
            return disks - 1;
        case RaidLevel::Raid6:
            return disks - 2;
        case RaidLevel::Raid10:
            // Half the disks hold copies: 6 disks give 3.
            return disks / 2;
    }
    return 0;
}

}  // namespace

std::span<const RaidRule> RaidRules() {
    return kRaidRules;
}

const RaidRule& RuleOf(RaidLevel level) {
    const auto found = std::find_if(std::begin(kRaidRules), std::end(kRaidRules),
                                    [level](const RaidRule& rule) { return rule.level == level; });
    return found == std::end(kRaidRules) ? kNoRaid : *found;
}

std::optional<std::string> DiskCountProblem(RaidLevel level, int disks) {
    const RaidRule& rule = RuleOf(level);
    // For RAID 10, 2 disks fail the minimum and 5 fail the even count.
    if (disks >= rule.minimumDisks && (!rule.evenDisks || disks % 2 == 0)) {
        return std::nullopt;
    }
    if (level == RaidLevel::None) {
        return "at least 1 disk is needed";
    }
    const std::string minimum = std::to_string(rule.minimumDisks);
    return "RAID " + std::string(rule.name) + " needs " +
           (rule.evenDisks ? "an even number of disks, at least " + minimum
                           : "at least " + minimum + " disks");
}

UInt128 UsableBytes(const DiskArray& array) {
    // A count that suits the level gives at least 1 data disk, so the cast to unsigned keeps its
    // value.
    return array.diskBytes * static_cast<std::uint64_t>(DataDisks(array.raid, array.disks));
}

}  // namespace morvane
