#include "planning/plan_figures.h"

#include "planning/group_streams.h"

namespace morvane {
namespace {

// What the calculator itself records: the table's rate, all the time, without audio.
bool RecordsAsTheCalculator(const CameraGroup& group) {
    return group.schedule == RecordingSchedule{} && !group.customKbps && group.audioKbps == 0 &&
           group.scene == Scene::Medium && group.nightHours == 0 && !group.keepDays;
}

// A duration plays the site's target, which a group's own keep_days replace.
std::uint64_t SecondsOf(const GroupRecording& group, const PlanEstimate& estimate) {
    return estimate.durationGiven ? KeptSeconds(group, estimate.seconds) : estimate.seconds;
}

// One camera recording all the time in binary units is the calculator's own figure, digit for
// digit; anything else is the exact total. None when the disks' retention is the answer.
std::optional<StorageFigure> ShownStorage(UInt128 kilobytes, bool calculatorFigure,
                                          const PlanEstimate& estimate) {
    if (estimate.disk && !estimate.durationGiven) {
        return std::nullopt;
    }
    if (calculatorFigure && estimate.unitBase == UnitBase::Binary) {
        return StorageFigureOf(static_cast<std::uint64_t>(kilobytes));
    }
    return ExactStorageFigure(kilobytes, estimate.unitBase);
}

}  // namespace

GroupFigures GroupFiguresOf(const CameraGroup& group, const PlanEstimate& estimate) {
    GroupFigures figures;
    figures.group = &group;
    // A group's figures are its cameras' (GroupKilobytes, GroupStreamRate), worked out once.
    const auto cameras = static_cast<std::uint64_t>(group.cameras);
    const GroupRecording recording = RecordingOf(group);
    figures.kilobytesPerCamera = CameraKilobytes(recording, SecondsOf(recording, estimate));
    figures.kilobytes = figures.kilobytesPerCamera * cameras;
    figures.perCamera = CameraStreamRate(recording);
    figures.total = {figures.perCamera.parts * cameras};
    figures.storage = ShownStorage(figures.kilobytes,
                                   group.cameras == 1 && RecordsAsTheCalculator(group), estimate);
    return figures;
}

namespace {

// The plan's kilobytes and rate are its groups' added up (PlanKilobytes, PlanStreamRate). The
// groups' recordings go to recordings when given: the retention search goes over every group
// many times, and takes them in a few bytes each, without their names.
TotalFigures TotalOf(const PlanEstimate& estimate, std::vector<GroupRecording>* recordings) {
    TotalFigures total;
    bool allTheTime = true;
    for (const CameraGroup& group : estimate.groups) {
        total.cameras += HasOwnCameras(group) ? static_cast<std::uint64_t>(group.cameras) : 0;
        allTheTime = allTheTime && RecordsAsTheCalculator(group);
        total.ownStreams = total.ownStreams || group.customKbps || group.audioKbps != 0;
        const GroupRecording recording = RecordingOf(group);
        total.kilobytes += GroupKilobytes(recording, SecondsOf(recording, estimate));
        total.rate.parts += GroupStreamRate(recording).parts;
        if (recordings != nullptr) {
            recordings->push_back(recording);
        }
    }
    total.storage = ShownStorage(total.kilobytes, total.cameras == 1 && allTheTime, estimate);
    return total;
}

// Percent of whole, rounded up to hundredths.
std::string PercentRoundedUp(UInt128 part, UInt128 whole) {
    const UInt128 hundredths = (part * 10'000 + whole - 1) / whole;
    return FormatQuotient(hundredths, 100);
}

DiskFigures DiskFiguresOf(const DiskRequest& disk, const PlanEstimate& estimate,
                          UInt128 totalKilobytes, std::span<const GroupRecording> recordings) {
    DiskFigures figures;
    figures.usableBytes = UsableBytes(disk.array);
    figures.usable = FormatExactCapacity(figures.usableBytes, estimate.unitBase);
    if (estimate.durationGiven) {
        const UInt128 bytes = totalKilobytes * 1024;
        figures.use =
            DiskShare{PercentRoundedUp(bytes, figures.usableBytes), bytes <= figures.usableBytes};
    } else {
        figures.use = Retention{RetentionSeconds(recordings, figures.usableBytes)};
    }
    return figures;
}

}  // namespace

bool DiskFigures::Fits() const {
    const auto* share = std::get_if<DiskShare>(&use);
    return share == nullptr || share->fits;
}

EstimateFigures ComputeFigures(const PlanEstimate& estimate) {
    EstimateFigures figures;
    std::vector<GroupRecording> recordings;
    const bool searchesRetention = estimate.disk && !estimate.durationGiven;
    if (searchesRetention) {
        recordings.reserve(estimate.groups.size());
    }
    figures.total = TotalOf(estimate, searchesRetention ? &recordings : nullptr);
    if (estimate.disk) {
        figures.disk = DiskFiguresOf(*estimate.disk, estimate, figures.total.kilobytes, recordings);
    }
    return figures;
}

}  // namespace morvane
