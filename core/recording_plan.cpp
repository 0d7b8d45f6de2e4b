#include "core/recording_plan.h"

#include <algorithm>
#include <limits>

namespace morvane {
namespace {

// All day at full motion: the schedule's hours per day × motion percent.
constexpr std::uint64_t kFullSchedule =
    static_cast<std::uint64_t>(kHoursPerDayRange.last) * kMotionRange.last;
constexpr std::uint64_t kBitsPerKilobyte = 8 * 1024;

// Bounds, with seconds up to kRetentionLimitSeconds (below 2^42): a custom rate writes at most
// 10^9 bits a second (below 2^30), audio below 2^21, and the table's figure is below 2^64
// kilobytes (2^77 bits). So a camera's bits stay below 2^78, and below 2^90 once the schedule
// multiplies them; its kilobytes below 2^65, a group of up to 100,000 cameras below 2^82, and a
// plan of up to 10^6 groups below 2^102 kilobytes, 2^112 bytes: 128 bits hold every total.

std::uint64_t AudioBitsPerSecond(const GroupRecording& group) {
    return std::uint64_t{group.audioKbps} * 1000;
}

// A measured rate is what the camera sends, so the "+" codecs' reduction does not apply to it.
UInt128 VideoThirdBitsPerSecond(const GroupRecording& group) {
    if (group.customKbps != 0) {
        return UInt128{group.customKbps} * 1000 * 3;
    }
    const auto kilobits = static_cast<std::uint64_t>(group.tableKbps);
    const std::uint64_t thirds = group.twoThirds ? 2 : 3;
    return UInt128{kilobits} * 1024 * thirds;
}

// What one camera writes recording all the time, in bits, exactly: the schedule then rounds once.
// The table's figure is the calculator's whole kilobytes; a measured rate's bits are exact.
UInt128 AllTheTimeBits(const GroupRecording& group, std::uint64_t seconds) {
    const UInt128 video = group.customKbps != 0
                              ? UInt128{group.customKbps} * 1000 * seconds
                              : UInt128{RecordedKilobytes(KilobytesPerSecond(group.tableKbps),
                                                          group.twoThirds, seconds)} *
                                    kBitsPerKilobyte;
    return video + UInt128{AudioBitsPerSecond(group)} * seconds;
}

const CameraGroup& GroupAt(const CameraGroup& group) {
    return group;
}

const CameraGroup& GroupAt(const CameraGroup* group) {
    return *group;
}

const GroupRecording& GroupAt(const GroupRecording& group) {
    return group;
}

// The plan's kilobytes over the seconds, added up only until they pass limit: the retention
// search learns what it needs from a part of a large plan.
template <typename Plan>
UInt128 KilobytesUpTo(Plan plan, std::uint64_t seconds, UInt128 limit) {
    UInt128 total = 0;
    for (const auto& entry : plan) {
        total += GroupKilobytes(GroupAt(entry), seconds);
        if (total > limit) {
            break;
        }
    }
    return total;
}

bool StaysWithin(std::span<const GroupRecording> plan, std::uint64_t seconds, UInt128 limit) {
    return KilobytesUpTo(plan, seconds, limit) <= limit;
}

template <typename Plan>
StreamRate RateOf(Plan plan) {
    StreamRate total;
    for (const auto& entry : plan) {
        total.thirdBitsPerSecond += GroupStreamRate(GroupAt(entry)).thirdBitsPerSecond;
    }
    return total;
}

// Where the search starts: the second at which the plan's average rate over the longest
// retention would fill the capacity. Totals grow almost in proportion to time, so the answer
// lies a few seconds away.
std::uint64_t RetentionGuess(UInt128 limit, UInt128 totalAtLongest) {
    const long double share =
        static_cast<long double>(limit) / static_cast<long double>(totalAtLongest);
    const long double guess = share * static_cast<long double>(kRetentionLimitSeconds);
    return guess < 1 ? 0 : std::min(kRetentionLimitSeconds, static_cast<std::uint64_t>(guess));
}

// The search goes over every group many times: each is taken in a few bytes first.
template <typename Plan>
std::vector<GroupRecording> RecordingsOfEach(Plan plan) {
    std::vector<GroupRecording> recordings;
    recordings.reserve(plan.size());
    for (const auto& entry : plan) {
        recordings.push_back(RecordingOf(GroupAt(entry)));
    }
    return recordings;
}

std::optional<std::uint64_t> RetentionOf(std::span<const GroupRecording> plan,
                                         UInt128 capacityBytes) {
    // Totals are whole kilobytes, so a total fits when it is at most the capacity's whole ones.
    const UInt128 limit = capacityBytes / 1024;
    const UInt128 totalAtLongest = KilobytesUpTo(plan, kRetentionLimitSeconds, ~UInt128{0});
    if (totalAtLongest <= limit) {
        return std::nullopt;
    }
    // The total never falls as time goes on, and nothing is written in no time: bracket the last
    // second that stays within by steps doubling away from the guess, then halve the bracket.
    const auto within = [&](std::uint64_t seconds) { return StaysWithin(plan, seconds, limit); };
    const std::uint64_t guess = RetentionGuess(limit, totalAtLongest);
    std::uint64_t low = 0;                        // within
    std::uint64_t high = kRetentionLimitSeconds;  // beyond
    if (within(guess)) {
        low = guess;
        for (std::uint64_t step = 1; step < high - low; step *= 2) {
            if (!within(low + step)) {
                high = low + step;
                break;
            }
            low += step;
        }
    } else {
        high = guess;
        for (std::uint64_t step = 1; step < high - low; step *= 2) {
            if (within(high - step)) {
                low = high - step;
                break;
            }
            high -= step;
        }
    }
    while (high - low > 1) {
        const std::uint64_t middle = low + (high - low) / 2;
        (within(middle) ? low : high) = middle;
    }
    return low;
}

}  // namespace

GroupRecording RecordingOf(const CameraGroup& group) {
    return {
        .tableKbps = EffectiveRateKbps(group.selection),
        .customKbps = static_cast<std::uint32_t>(group.customKbps.value_or(0)),
        .cameras = static_cast<std::uint32_t>(group.cameras),
        .audioKbps = static_cast<std::uint16_t>(group.audioKbps),
        .scheduleShare =
            static_cast<std::uint16_t>(group.schedule.hoursPerDay * group.schedule.motionPercent),
        .twoThirds = CodecReducesToTwoThirds(group.selection.codec),
    };
}

UInt128 CameraKilobytes(const GroupRecording& group, std::uint64_t seconds) {
    const UInt128 scaled = AllTheTimeBits(group, seconds) * group.scheduleShare;
    constexpr std::uint64_t kDivisor = kBitsPerKilobyte * kFullSchedule;
    // Most totals fit 64 bits, whose division is many times quicker.
    if (scaled <= std::numeric_limits<std::uint64_t>::max() - kDivisor) {
        return (static_cast<std::uint64_t>(scaled) + kDivisor - 1) / kDivisor;
    }
    return (scaled + kDivisor - 1) / kDivisor;
}

UInt128 GroupKilobytes(const GroupRecording& group, std::uint64_t seconds) {
    return CameraKilobytes(group, seconds) * group.cameras;
}

UInt128 CameraKilobytes(const CameraGroup& group, std::uint64_t seconds) {
    return CameraKilobytes(RecordingOf(group), seconds);
}

UInt128 GroupKilobytes(const CameraGroup& group, std::uint64_t seconds) {
    return GroupKilobytes(RecordingOf(group), seconds);
}

UInt128 PlanKilobytes(std::span<const CameraGroup> plan, std::uint64_t seconds) {
    return KilobytesUpTo(plan, seconds, ~UInt128{0});
}

UInt128 PlanKilobytes(GroupPointers plan, std::uint64_t seconds) {
    return KilobytesUpTo(plan, seconds, ~UInt128{0});
}

StreamRate CameraStreamRate(const GroupRecording& group) {
    return {VideoThirdBitsPerSecond(group) + UInt128{AudioBitsPerSecond(group)} * 3};
}

StreamRate GroupStreamRate(const GroupRecording& group) {
    return {CameraStreamRate(group).thirdBitsPerSecond * group.cameras};
}

StreamRate CameraStreamRate(const CameraGroup& group) {
    return CameraStreamRate(RecordingOf(group));
}

StreamRate GroupStreamRate(const CameraGroup& group) {
    return GroupStreamRate(RecordingOf(group));
}

StreamRate PlanStreamRate(std::span<const CameraGroup> plan) {
    return RateOf(plan);
}

StreamRate PlanStreamRate(GroupPointers plan) {
    return RateOf(plan);
}

std::vector<GroupRecording> RecordingsOf(GroupPointers groups) {
    return RecordingsOfEach(groups);
}

std::optional<std::uint64_t> RetentionSeconds(std::span<const CameraGroup> plan,
                                              UInt128 capacityBytes) {
    return RetentionSeconds(RecordingsOfEach(plan), capacityBytes);
}

std::optional<std::uint64_t> RetentionSeconds(std::span<const GroupRecording> plan,
                                              UInt128 capacityBytes) {
    return RetentionOf(plan, capacityBytes);
}

}  // namespace morvane
