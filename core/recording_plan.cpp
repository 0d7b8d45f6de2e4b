#include "core/recording_plan.h"

#include <algorithm>
#include <array>
#include <limits>

namespace morvane {
namespace {

// A group with its settings and kGroupTextCount texts alone, laid out as any such class is.
struct SettingsAndTexts : GroupSettings {
    std::array<std::string, kGroupTextCount> texts;
};
static_assert(sizeof(CameraGroup) == sizeof(SettingsAndTexts),
              "a group holds its settings and kGroupTextCount texts, and nothing else");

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

// The scene lifts the table's rate only: a measured rate holds its scene already.
std::uint64_t ScenePercentOf(const GroupRecording& group) {
    return group.customKbps != 0 ? 100 : group.scenePercent;
}

// A measured rate is what the camera sends, so the "+" codecs' reduction does not apply to it.
UInt128 VideoRateParts(const GroupRecording& group) {
    if (group.customKbps != 0) {
        return UInt128{group.customKbps} * 1000 * kRatePartsPerBit;
    }
    const auto kilobits = static_cast<std::uint64_t>(group.tableKbps);
    const std::uint64_t thirds = group.twoThirds ? 2 : 3;
    return UInt128{kilobits} * 1024 * thirds * 10'000 * group.scenePercent;
}

// What one camera's video writes recording all the time, in bits, before the scene: the table's
// figure is the calculator's whole kilobytes; a measured rate's bits are exact.
UInt128 VideoBits(const GroupRecording& group, std::uint64_t seconds) {
    return group.customKbps != 0 ? UInt128{group.customKbps} * 1000 * seconds
                                 : UInt128{RecordedKilobytes(KilobytesPerSecond(group.tableKbps),
                                                             group.twoThirds, seconds)} *
                                       kBitsPerKilobyte;
}

UInt128 AllTheTimeBits(const GroupRecording& group, std::uint64_t seconds) {
    return VideoBits(group, seconds) + UInt128{AudioBitsPerSecond(group)} * seconds;
}

UInt128 CeilingQuotient(UInt128 numerator, UInt128 denominator) {
    // Most totals fit 64 bits, whose division is many times quicker.
    if (numerator <= std::numeric_limits<std::uint64_t>::max() - denominator) {
        const auto small = static_cast<std::uint64_t>(numerator);
        const auto divisor = static_cast<std::uint64_t>(denominator);
        return (small + divisor - 1) / divisor;
    }
    return (numerator + denominator - 1) / denominator;
}

// A scene or nights make the video's hours weigh unlike the audio's: each hour of video is
// weighed in hundredths of the scene's and of the night factor's percentages.
UInt128 WeighedKilobytes(const GroupRecording& group, std::uint64_t seconds) {
    const std::uint64_t hours = group.hoursPerDay;
    const std::uint64_t nights = group.nightHours;
    const std::uint64_t videoWeight =
        ScenePercentOf(group) * (100 * (hours - nights) + group.nightFactorPercent * nights);
    const UInt128 bits = VideoBits(group, seconds) * videoWeight +
                         UInt128{AudioBitsPerSecond(group)} * seconds * 10'000 * hours;
    return CeilingQuotient(bits * group.motionPercent,
                           UInt128{kBitsPerKilobyte} * kFullSchedule * 10'000);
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

const GroupRecording& RecordingOf(const GroupRecording& group) {
    return group;
}

// The plan's kilobytes over the seconds, each group's over secondsOf them, added up only until
// they pass limit: the retention search learns what it needs from a part of a large plan.
template <typename Plan, typename SecondsOf>
UInt128 KilobytesUpTo(Plan plan, std::uint64_t seconds, UInt128 limit, SecondsOf secondsOf) {
    UInt128 total = 0;
    for (const auto& entry : plan) {
        const GroupRecording& recording = RecordingOf(GroupAt(entry));
        total += GroupKilobytes(recording, secondsOf(recording, seconds));
        if (total > limit) {
            break;
        }
    }
    return total;
}

bool StaysWithin(std::span<const GroupRecording> plan, std::uint64_t seconds, UInt128 limit) {
    return KilobytesUpTo(plan, seconds, limit, HeldSeconds) <= limit;
}

template <typename Plan>
StreamRate RateOf(Plan plan) {
    StreamRate total;
    for (const auto& entry : plan) {
        total.parts += GroupStreamRate(GroupAt(entry)).parts;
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

// limit: the most whole kilobytes the plan may write.
std::optional<std::uint64_t> RetentionOf(std::span<const GroupRecording> plan, UInt128 limit) {
    const UInt128 totalAtLongest =
        KilobytesUpTo(plan, kRetentionLimitSeconds, ~UInt128{0}, HeldSeconds);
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

constexpr std::string_view kSceneNames[kSceneCount] = {"low", "medium", "high"};
constexpr int kScenePercents[kSceneCount] = {70, 100, 150};

}  // namespace

std::span<const std::string_view> SceneNames() {
    return kSceneNames;
}

int ScenePercent(Scene scene) {
    return kScenePercents[static_cast<int>(scene)];
}

GroupRecording RecordingOf(const CameraGroup& group) {
    return {
        .tableKbps = EffectiveRateKbps(group.selection),
        .customKbps = static_cast<std::uint32_t>(group.customKbps.value_or(0)),
        .cameras = static_cast<std::uint32_t>(group.cameras),
        .audioKbps = static_cast<std::uint16_t>(group.audioKbps),
        .hoursPerDay = static_cast<std::uint8_t>(group.schedule.hoursPerDay),
        .motionPercent = static_cast<std::uint8_t>(group.schedule.motionPercent),
        .twoThirds = CodecReducesToTwoThirds(group.selection.codec),
        .scenePercent = static_cast<std::uint8_t>(ScenePercent(group.scene)),
        .nightHours = static_cast<std::uint8_t>(group.nightHours),
        .nightFactorPercent = static_cast<std::uint16_t>(group.nightFactorPercent),
        .keepDays = static_cast<std::uint16_t>(group.keepDays.value_or(0)),
    };
}

UInt128 CameraKilobytes(const GroupRecording& group, std::uint64_t seconds) {
    if (ScenePercentOf(group) != 100 || group.nightHours != 0) {
        return WeighedKilobytes(group, seconds);
    }
    const UInt128 scaled =
        AllTheTimeBits(group, seconds) * (std::uint64_t{group.hoursPerDay} * group.motionPercent);
    return CeilingQuotient(scaled, kBitsPerKilobyte * kFullSchedule);
}

std::uint64_t KeptSeconds(const GroupRecording& group, std::uint64_t targetSeconds) {
    return group.keepDays != 0 ? group.keepDays * kSecondsPerDay : targetSeconds;
}

std::uint64_t HeldSeconds(const GroupRecording& group, std::uint64_t seconds) {
    return group.keepDays != 0 ? std::min(seconds, group.keepDays * kSecondsPerDay) : seconds;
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
    return KilobytesUpTo(plan, seconds, ~UInt128{0}, KeptSeconds);
}

UInt128 PlanKilobytes(GroupPointers plan, std::uint64_t seconds) {
    return KilobytesUpTo(plan, seconds, ~UInt128{0}, KeptSeconds);
}

StreamRate CameraStreamRate(const GroupRecording& group) {
    UInt128 video = VideoRateParts(group);
    if (group.nightHours != 0) {
        video = video * group.nightFactorPercent / 100;
    }
    return {video + UInt128{AudioBitsPerSecond(group)} * kRatePartsPerBit};
}

StreamRate LiftedRate(StreamRate rate, int headroomPercent) {
    // Every rate is a whole number of hundredths of its parts.
    return {rate.parts / 100 * static_cast<std::uint64_t>(100 + headroomPercent)};
}

StreamRate GroupStreamRate(const GroupRecording& group) {
    return {CameraStreamRate(group).parts * group.cameras};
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
    // Totals are whole kilobytes, so a total fits when it is at most the capacity's whole ones.
    return RetentionOf(plan, capacityBytes / 1024);
}

std::optional<std::uint64_t> RetentionSeconds(std::span<const GroupRecording> plan,
                                              UInt128 capacityBytes, int headroomPercent) {
    // The need times (100 + R) / 100 fits when the kilobytes are at most this many.
    const auto lifted = static_cast<std::uint64_t>(100 + headroomPercent);
    return RetentionOf(plan, capacityBytes * 100 / (1024 * lifted));
}

}  // namespace morvane
