#pragma once

#include <cstdint>
#include <optional>

#include "core/decimal_text.h"
#include "core/recording_plan.h"
#include "planning/site.h"

// What one recorder does for the groups recording on it.
namespace morvane {

// With a target retention: what the recorder's groups need for it, and the disks that keep it.
struct RecorderTarget {
    // The groups' whole kilobytes over the target's days (a group's own keep_days where it has
    // them), in bytes.
    UInt128 neededBytes = 0;
    // neededBytes lifted by the site's headroom, rounded up: what real streams may need.
    UInt128 neededBytesWorst = 0;
    bool targetKept = false;  // the recording bytes hold neededBytesWorst
    // Whether incoming streams stay within a limit of maxKbps kbit/s, compared exactly.
    bool WithinLimit(StreamRate incoming, std::uint64_t maxKbps);

    // The fewest disks of the recorder's size and level whose recording bytes hold
    // neededBytesWorst (at least the level's minimum); none when kDiskCountRange's most are not
    // enough.
    std::optional<int> disksNeeded;
    std::optional<int> baysNeeded;  // disksNeeded plus the hot spares
};

struct RecorderFigures {
    std::uint64_t cameras = 0;          // further streams of its cameras left out
    std::uint64_t streams = 0;          // every stream it records, further streams too
    StreamRate incoming;                // every camera streaming at once
    StreamRate incomingWorst;           // lifted by the site's headroom
    std::optional<bool> bandwidthKept;  // incomingWorst within the limit; none without one
    UInt128 usableBytes = 0;            // the array's data capacity; hot spares hold none
    UInt128 recordingBytes = 0;         // usable bytes less the reserve, rounded down
    // How long the recording bytes last; none past kRetentionLimitSeconds or when nothing is
    // written.
    std::optional<std::uint64_t> retentionSeconds;
    // The same for streams that write the site's headroom more.
    std::optional<std::uint64_t> retentionSecondsWorst;
    std::optional<RecorderTarget> target;  // only with a target retention
};

// The capacity left for recordings on array: its usable bytes less reservePercent of them,
// rounded down to a whole byte.
UInt128 RecordingBytes(const DiskArray& array, int reservePercent);

// Whether incoming streams stay within a limit of maxKbps kbit/s, compared exactly.
bool WithinLimit(StreamRate incoming, std::uint64_t maxKbps);

// The fewest disks of the recorder's size and level whose recording bytes hold neededBytes, at
// least the level's minimum; none when kDiskCountRange's most are not enough.
std::optional<int> DisksNeeded(const Recorder& recorder, UInt128 neededBytes);

// What a recorder's groups write together.
struct RecorderLoad {
    std::uint64_t cameras = 0;
    std::uint64_t streams = 0;
    StreamRate incoming;
    UInt128 targetKilobytes = 0;  // over the target retention, when there is one
};

// The load of groups, each worked out again.
RecorderLoad LoadOf(GroupPointers groups, std::optional<int> targetDays);

// The figures of recorder for the groups that record on it, with targetDays days of retention
// to keep when given, and headroomPercent more written and carried in its worst figures.
// Precondition: the recorder's disk count suits its level and its reserve lies in kReserveRange.
RecorderFigures ComputeRecorderFigures(const Recorder& recorder, GroupPointers groups,
                                       std::optional<int> targetDays, int headroomPercent = 0);
// The same, with the groups taken in their recordings and their load summed by the caller from
// the figures it holds.
RecorderFigures ComputeRecorderFigures(const Recorder& recorder,
                                       std::span<const GroupRecording> groups,
                                       const RecorderLoad& load, std::optional<int> targetDays,
                                       int headroomPercent = 0);

}  // namespace morvane
