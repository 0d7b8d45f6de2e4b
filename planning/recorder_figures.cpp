/*
 * Works out what a recorder can keep and carry for the groups recording on it. The overload taking
 * group pointers turns them into recordings and a summed load, then hands both to the other
 * overload, which fills in the figures. With a target, that one goes through TargetOf to
 * DisksNeeded, which measures capacity with the same RecordingBytes as the figures, so both round
 * the reserve alike.
 */
#include "planning/recorder_figures.h"

#include <algorithm>

#include "core/disk_array.h"
#include "planning/group_streams.h"

namespace morvane {

// A rate equal to the limit still counts as within it. The limit is widened to UInt128 before it
// is multiplied, so a large maxKbps does not wrap.
bool WithinLimit(StreamRate incoming, std::uint64_t maxKbps) {
    // Compared in the parts of a bit per second the streams are counted in.
    return incoming.parts <= UInt128{maxKbps} * 1000 * kRatePartsPerBit;
}

std::optional<int> DisksNeeded(const Recorder& recorder, UInt128 neededBytes) {
    const RaidRule& rule = RuleOf(recorder.array.raid);
    const int step = rule.evenDisks ? 2 : 1;
    // Rounds the level's minimum up to a multiple of step: a minimum of 3 with even disks gives 3
    // + 1 = 4, while with step 1 the remainder is 0 and the minimum stands.
    const int fewest = rule.minimumDisks + rule.minimumDisks % step;
    const auto disksAt = [&](int position) { return fewest + position * step; };
    const auto fallsShort = [&](int position) {
        DiskArray array = recorder.array;
        array.disks = disksAt(position);
        return RecordingBytes(array, recorder.reservePercent) < neededBytes;
    };
    // More disks never hold less, so the counts that fall short all come first: search for the
    // first that does not.
    const int positions = (kDiskCountRange.last - fewest) / step + 1;
    // Positions before first are known to fall short; those from end on hold enough or lie past
    // the range. If first reaches positions, even the largest count is too small. A need of 0
    // bytes ends at position 0, the fewest disks.
    int first = 0;
    int end = positions;
    while (first < end) {
        const int middle = first + (end - first) / 2;
        if (fallsShort(middle)) {
            first = middle + 1;
        } else {
            end = middle;
        }
    }
    if (first == positions) {
        return std::nullopt;
    }
    return disksAt(first);
}

namespace {

RecorderTarget TargetOf(const Recorder& recorder, UInt128 targetKilobytes, UInt128 recordingBytes,
                        int headroomPercent) {
    RecorderTarget target;
    target.neededBytes = targetKilobytes * 1024;
    const auto lifted = static_cast<std::uint64_t>(100 + headroomPercent);
    // Adding 99 before dividing rounds up: 101 bytes with 10 percent headroom give (11110 + 99) /
    // 100 = 112, while without headroom they stay 101.
    target.neededBytesWorst = (target.neededBytes * lifted + 99) / 100;
    target.targetKept = target.neededBytesWorst <= recordingBytes;
    target.disksNeeded = DisksNeeded(recorder, target.neededBytesWorst);
    // Spares hold no recordings, so they are added only after the search.
    if (target.disksNeeded) {
        target.baysNeeded = *target.disksNeeded + recorder.hotSpares;
    }
    return target;
}

}  // namespace

// Multiplies before dividing, so only the last step rounds: 1001 bytes with a 10 percent reserve
// leave 90090 / 100 = 900. A reserve above 100 would wrap in the unsigned cast.
UInt128 RecordingBytes(const DiskArray& array, int reservePercent) {
    // Disks of up to 10^18 bytes, 1000 of them: below 2^70 bytes, 2^77 times the percentage.
    return UsableBytes(array) * static_cast<std::uint64_t>(100 - reservePercent) / 100;
}

RecorderLoad LoadOf(GroupPointers groups, std::optional<int> targetDays) {
    RecorderLoad load;
    for (const CameraGroup* group : groups) {
        const auto cameras = static_cast<std::uint64_t>(group->cameras);
        load.streams += cameras;
        load.cameras += HasOwnCameras(*group) ? cameras : 0;
    }
    load.incoming = PlanStreamRate(groups);
    if (targetDays) {
        const auto seconds = static_cast<std::uint64_t>(*targetDays) * kSecondsPerDay;
        load.targetKilobytes = PlanKilobytes(groups, seconds);
    }
    return load;
}

RecorderFigures ComputeRecorderFigures(const Recorder& recorder, GroupPointers groups,
                                       std::optional<int> targetDays, int headroomPercent) {
    return ComputeRecorderFigures(recorder, RecordingsOf(groups), LoadOf(groups, targetDays),
                                  targetDays, headroomPercent);
}

// The load must come from the same groups and targetDays. One summed without a target has
// targetKilobytes 0, and with targetDays given here the target would then count as kept on any
// array.
RecorderFigures ComputeRecorderFigures(const Recorder& recorder,
                                       std::span<const GroupRecording> groups,
                                       const RecorderLoad& load, std::optional<int> targetDays,
                                       int headroomPercent) {
    RecorderFigures figures;
    figures.cameras = load.cameras;
    figures.streams = load.streams;
    figures.incoming = load.incoming;
    figures.incomingWorst = LiftedRate(load.incoming, headroomPercent);
    if (recorder.maxKbps) {
        figures.bandwidthKept = WithinLimit(figures.incomingWorst, *recorder.maxKbps);
    }
    figures.usableBytes = UsableBytes(recorder.array);
    figures.recordingBytes = RecordingBytes(recorder.array, recorder.reservePercent);
    figures.retentionSeconds = RetentionSeconds(groups, figures.recordingBytes);
    figures.retentionSecondsWorst =
        headroomPercent == 0 ? figures.retentionSeconds
                             : RetentionSeconds(groups, figures.recordingBytes, headroomPercent);
    if (targetDays) {
        figures.target =
            TargetOf(recorder, load.targetKilobytes, figures.recordingBytes, headroomPercent);
    }
    return figures;
}

}  // namespace morvane
