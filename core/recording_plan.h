#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/catalogues.h"
#include "core/decimal_text.h"
#include "core/storage_estimate.h"

// Sites rather than single cameras: groups of cameras on schedules, their streams, and how long a
// given capacity lasts. Storage stays in whole kilobytes, as the calculator counts it.
namespace morvane {

inline constexpr NumericRange kCameraRange{1, 100'000};
inline constexpr NumericRange kHoursPerDayRange{1, 24};
inline constexpr NumericRange kMotionRange{1, 100};
// A camera's audio, in kbit/s of 1000 bits.
inline constexpr NumericRange kAudioRange{0, 1024};
// A measured stream rate, in kbit/s of 1000 bits: 0.001 to 1000 Mbit/s.
inline constexpr std::uint64_t kMaxCustomKbps = 1'000'000;

// Recording for hoursPerDay hours a day, writing motionPercent of that time; by default all the
// time.
struct RecordingSchedule {
    int hoursPerDay = kHoursPerDayRange.last;
    int motionPercent = kMotionRange.last;

    bool operator==(const RecordingSchedule&) const = default;
};

// Identical cameras recording the same selection on the same schedule. The selection's duration
// is the plan's.
struct CameraGroup {
    std::string name;
    EstimateSelection selection;
    int cameras = 1;
    RecordingSchedule schedule;
    // A rate measured on an installed camera, in kbit/s of 1000 bits, in place of the table's.
    std::optional<std::uint64_t> customKbps;
    int audioKbps = 0;     // each camera's audio, kbit/s of 1000 bits
    std::string recorder;  // the recorder it records on; empty when the site has one

    bool operator==(const CameraGroup&) const = default;
};

// Groups held elsewhere, such as the groups of one recorder of a site, taken without copies.
using GroupPointers = std::span<const CameraGroup* const>;

// What a group records, without its name or its selection's list positions: all its figures and
// the retention search need of it, held in a few bytes for plans of a million groups.
struct GroupRecording {
    std::int32_t tableKbps = 0;    // EffectiveRateKbps of the selection
    std::uint32_t customKbps = 0;  // a measured rate; 0 for the table's
    std::uint32_t cameras = 1;
    std::uint16_t audioKbps = 0;
    std::uint16_t scheduleShare = 0;  // hours per day × motion percent
    bool twoThirds = false;           // the codec records two thirds of the table's rate
};

GroupRecording RecordingOf(const CameraGroup& group);
// Each group's recording, in order.
std::vector<GroupRecording> RecordingsOf(GroupPointers groups);

// What one camera of the group writes in the given seconds of the plan: what recording all the
// time writes (the calculator's kilobytes, or the custom rate's exact bits, plus the audio's
// exact bits), × hours per day / 24 × motion / 100, rounded up once to whole kilobytes. All day
// at 100 % without custom rate or audio it is the calculator's figure.
UInt128 CameraKilobytes(const CameraGroup& group, std::uint64_t seconds);
UInt128 GroupKilobytes(const CameraGroup& group, std::uint64_t seconds);
UInt128 CameraKilobytes(const GroupRecording& group, std::uint64_t seconds);
UInt128 GroupKilobytes(const GroupRecording& group, std::uint64_t seconds);
UInt128 PlanKilobytes(std::span<const CameraGroup> plan, std::uint64_t seconds);
UInt128 PlanKilobytes(GroupPointers plan, std::uint64_t seconds);

// A stream's bit rate, in thirds of a bit per second so that the "+" codecs stay exact.
struct StreamRate {
    UInt128 thirdBitsPerSecond = 0;
};

// What one camera streams while it records: the table's effective rate in kilobits of 1024 bits,
// two thirds of it for the "+" codecs, or the custom rate as it is; plus the audio. The schedule
// does not lower it: a network must carry every stream at once.
StreamRate CameraStreamRate(const CameraGroup& group);
StreamRate GroupStreamRate(const CameraGroup& group);
StreamRate CameraStreamRate(const GroupRecording& group);
StreamRate GroupStreamRate(const GroupRecording& group);
StreamRate PlanStreamRate(std::span<const CameraGroup> plan);
StreamRate PlanStreamRate(GroupPointers plan);

inline constexpr std::uint64_t kSecondsPerHour = 3'600;
inline constexpr std::uint64_t kSecondsPerDay = 86'400;
// Retention is not reported past this: 100,000 years of 365 days.
inline constexpr std::uint64_t kRetentionLimitSeconds = 100'000ull * 365 * kSecondsPerDay;

// The most whole seconds the plan can record without its total passing capacityBytes; none when
// the capacity outlasts kRetentionLimitSeconds (or the cameras write nothing).
std::optional<std::uint64_t> RetentionSeconds(std::span<const CameraGroup> plan,
                                              UInt128 capacityBytes);
std::optional<std::uint64_t> RetentionSeconds(std::span<const GroupRecording> plan,
                                              UInt128 capacityBytes);

}  // namespace morvane
