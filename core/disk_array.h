#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/catalogues.h"
#include "core/decimal_text.h"

// The capacity recordings can use on a set of equal disks.
namespace morvane {

inline constexpr NumericRange kDiskCountRange{1, 1000};

// None: each disk holds recordings of its own, without redundancy.
enum class RaidLevel { None, Raid0, Raid1, Raid5, Raid6, Raid10 };

struct RaidRule {
    RaidLevel level;
    std::string_view name;  // "6" as in "RAID 6"; empty for None
    int minimumDisks;
    bool evenDisks;
};

// The levels with a name, in the order they are offered.
std::span<const RaidRule> RaidRules();
const RaidRule& RuleOf(RaidLevel level);

struct DiskArray {
    UInt128 diskBytes = 0;
    int disks = 1;
    RaidLevel raid = RaidLevel::None;

    bool operator==(const DiskArray&) const = default;
};

// What the level needs, such as "RAID 10 needs an even number of disks, at least 4"; none when
// the count suits it.
std::optional<std::string> DiskCountProblem(RaidLevel level, int disks);

// The capacity left for data. Precondition: the disk count suits the level.
UInt128 UsableBytes(const DiskArray& array);

}  // namespace morvane
