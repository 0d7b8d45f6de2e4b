#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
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
// The video rate at night, as a percentage of the day's.
inline constexpr NumericRange kNightFactorRange{100, 400};
inline constexpr int kDefaultNightFactor = 150;
// How long a group's own recordings are kept, in days.
inline constexpr NumericRange kKeepDaysRange{1, 3650};

// How busy a scene is, which lifts or lowers the table's video rate.
enum class Scene { Low, Medium, High };
inline constexpr int kSceneCount = 3;
// "low", "medium", "high".
std::span<const std::string_view> SceneNames();
// The table's video rate in the scene, as a percentage: 70, 100 or 150.
int ScenePercent(Scene scene);

// Recording for hoursPerDay hours a day, writing motionPercent of that time; by default all the
// time.
struct RecordingSchedule {
    int hoursPerDay = kHoursPerDayRange.last;
    int motionPercent = kMotionRange.last;

    bool operator==(const RecordingSchedule&) const = default;
};

// Every field of a group but its texts, in plain bytes that copy as they are, so that a plan of a
// million groups can hold them without a field-by-field copy. The selection's duration is the
// plan's.
struct GroupSettings {
    // The figures of four bytes stand together, so that no padding lies between them.
    EstimateSelection selection;
    int cameras = 1;
    RecordingSchedule schedule;
    int audioKbps = 0;  // each camera's audio, kbit/s of 1000 bits
    Scene scene = Scene::Medium;
    int nightHours = 0;  // of the recording hours, those at night
    int nightFactorPercent = kDefaultNightFactor;
    std::optional<int> keepDays;  // in place of the site's target
    // A rate measured on an installed camera, in kbit/s of 1000 bits, in place of the table's.
    std::optional<std::uint64_t> customKbps;

    bool operator==(const GroupSettings&) const = default;
};
static_assert(std::is_trivially_copyable_v<GroupSettings>);

// Identical cameras recording the same selection on the same schedule.
struct CameraGroup : GroupSettings {
    std::string name;
    std::string recorder;  // the recorder it records on; empty when the site has one
    // The group whose cameras these further streams come from; empty for cameras of their own.
    std::string streamOf;

    bool operator==(const CameraGroup&) const = default;
};
// How many texts a group holds beside its settings; it holds nothing else, so that a plan's list
// of groups keeps the whole group by keeping those.
inline constexpr std::size_t kGroupTextCount = 3;

// Groups held elsewhere, such as the groups of one recorder of a site, taken without copies.
using GroupPointers = std::span<const CameraGroup* const>;

// What a group records, without its name or its selection's list positions: all its figures and
// the retention search need of it, held in a few bytes for plans of a million groups.
struct GroupRecording {
    std::int32_t tableKbps = 0;    // EffectiveRateKbps of the selection
    std::uint32_t customKbps = 0;  // a measured rate; 0 for the table's
    std::uint32_t cameras = 1;
    std::uint16_t audioKbps = 0;
    std::uint8_t hoursPerDay = 24;
    std::uint8_t motionPercent = 100;
    bool twoThirds = false;           // the codec records two thirds of the table's rate
    std::uint8_t scenePercent = 100;  // of the table's video rate; a measured one holds its own
    std::uint8_t nightHours = 0;
    std::uint16_t nightFactorPercent = kDefaultNightFactor;
    std::uint16_t keepDays = 0;  // 0 for the site's target
};

GroupRecording RecordingOf(const CameraGroup& group);
// Each group's recording, in order.
std::vector<GroupRecording> RecordingsOf(GroupPointers groups);

// What one camera of the group writes in the given seconds of the plan: what recording all the
// time writes (the calculator's kilobytes times the scene's percentage, or the custom rate's
// exact bits, plus the audio's exact bits), its night hours' video times the night factor, ×
// hours per day / 24 × motion / 100, rounded up once to whole kilobytes. All day at 100 % in a
// medium scene without custom rate, audio or nights it is the calculator's figure.
UInt128 CameraKilobytes(const CameraGroup& group, std::uint64_t seconds);
UInt128 GroupKilobytes(const CameraGroup& group, std::uint64_t seconds);
UInt128 CameraKilobytes(const GroupRecording& group, std::uint64_t seconds);
UInt128 GroupKilobytes(const GroupRecording& group, std::uint64_t seconds);
UInt128 PlanKilobytes(std::span<const CameraGroup> plan, std::uint64_t seconds);
UInt128 PlanKilobytes(GroupPointers plan, std::uint64_t seconds);

// What a group's recordings take over the site's target: its own keep_days where it has them.
std::uint64_t KeptSeconds(const GroupRecording& group, std::uint64_t targetSeconds);
// The seconds of a retention of the given length that the group holds: none past its keep_days.
std::uint64_t HeldSeconds(const GroupRecording& group, std::uint64_t seconds);

// A stream's bit rate in parts of a bit per second, so that the "+" codecs' two thirds, the
// scene's, the night factor's and a headroom's percentages stay exact.
inline constexpr std::uint64_t kRatePartsPerBit = 3 * 100 * 100 * 100;
struct StreamRate {
    UInt128 parts = 0;
};

// The rate lifted by headroomPercent: (100 + headroomPercent) % of it, exactly.
StreamRate LiftedRate(StreamRate rate, int headroomPercent);

// What one camera streams at its highest: the table's effective rate in kilobits of 1024 bits,
// two thirds of it for the "+" codecs, times the scene's percentage, or the custom rate as it is;
// times the night factor when it records at night; plus the audio. The schedule does not lower
// it: a network must carry every stream at once.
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

// The most whole seconds the plan can record without its total passing capacityBytes, a group
// with keep_days holding no more than those; none when the capacity outlasts
// kRetentionLimitSeconds (or the cameras write nothing).
std::optional<std::uint64_t> RetentionSeconds(std::span<const CameraGroup> plan,
                                              UInt128 capacityBytes);
std::optional<std::uint64_t> RetentionSeconds(std::span<const GroupRecording> plan,
                                              UInt128 capacityBytes);
// The same with the plan's need lifted by headroomPercent: the retention of streams that write
// (100 + headroomPercent) % of these figures.
std::optional<std::uint64_t> RetentionSeconds(std::span<const GroupRecording> plan,
                                              UInt128 capacityBytes, int headroomPercent);

}  // namespace morvane
