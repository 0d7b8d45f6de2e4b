#include "core/recording_plan.h"

namespace morvane {
namespace {

// All day at full motion: the schedule's hours per day × motion percent.
constexpr std::uint64_t kFullSchedule =
    static_cast<std::uint64_t>(kHoursPerDayRange.last) * kMotionRange.last;

// The plan's kilobytes over the seconds, added up only until they pass limit: the retention
// search learns what it needs from a part of a large plan. Within the retention limit a group
// writes below 2^70 kilobytes, so 128 bits hold the total of any plan that fits in memory.
UInt128 KilobytesUpTo(std::span<const CameraGroup> plan, std::uint64_t seconds, UInt128 limit) {
    UInt128 total = 0;
    for (const CameraGroup& group : plan) {
        total += GroupKilobytes(group, seconds);
        if (total > limit) {
            break;
        }
    }
    return total;
}

bool StaysWithin(std::span<const CameraGroup> plan, std::uint64_t seconds, UInt128 limit) {
    return KilobytesUpTo(plan, seconds, limit) <= limit;
}

}  // namespace

UInt128 CameraKilobytes(const CameraGroup& group, std::uint64_t seconds) {
    const UInt128 scaled = UInt128{RecordedKilobytes(group.selection, seconds)} *
                           static_cast<std::uint64_t>(group.schedule.hoursPerDay) *
                           static_cast<std::uint64_t>(group.schedule.motionPercent);
    return (scaled + kFullSchedule - 1) / kFullSchedule;
}

UInt128 GroupKilobytes(const CameraGroup& group, std::uint64_t seconds) {
    return CameraKilobytes(group, seconds) * static_cast<std::uint64_t>(group.cameras);
}

UInt128 PlanKilobytes(std::span<const CameraGroup> plan, std::uint64_t seconds) {
    return KilobytesUpTo(plan, seconds, ~UInt128{0});
}

StreamRate CameraStreamRate(const EstimateSelection& selection) {
    const auto kilobits = static_cast<std::uint64_t>(EffectiveRateKbps(selection));
    const std::uint64_t thirds = CodecReducesToTwoThirds(selection.codec) ? 2 : 3;
    return {UInt128{kilobits} * 1024 * thirds};
}

StreamRate GroupStreamRate(const CameraGroup& group) {
    return {CameraStreamRate(group.selection).thirdBitsPerSecond *
            static_cast<std::uint64_t>(group.cameras)};
}

StreamRate PlanStreamRate(std::span<const CameraGroup> plan) {
    StreamRate total;
    for (const CameraGroup& group : plan) {
        total.thirdBitsPerSecond += GroupStreamRate(group).thirdBitsPerSecond;
    }
    return total;
}

std::optional<std::uint64_t> RetentionSeconds(std::span<const CameraGroup> plan,
                                              UInt128 capacityBytes) {
    // Totals are whole kilobytes, so a total fits when it is at most the capacity's whole ones.
    const UInt128 limit = capacityBytes / 1024;
    if (StaysWithin(plan, kRetentionLimitSeconds, limit)) {
        return std::nullopt;
    }
    // The total never falls as time goes on: search for the last second that stays within.
    std::uint64_t within = 0;  // nothing is written in no time
    std::uint64_t beyond = kRetentionLimitSeconds;
    while (beyond - within > 1) {
        const std::uint64_t middle = within + (beyond - within) / 2;
        (StaysWithin(plan, middle, limit) ? within : beyond) = middle;
    }
    return within;
}

}  // namespace morvane
