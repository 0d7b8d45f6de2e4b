/*
 * Computes the figures a report shows, for the single groups, for all groups together and for the
 * disks. ComputeFigures goes through the groups first, then the total, then the disks, which take
 * the total's kilobytes. A request with disks and no duration asks how long they last, so storage
 * stays empty and the disks get a retention; with a duration they get a share in percent.
 */
#include "cli/estimate_figures.h"

namespace morvane {
namespace {

bool RecordsAllTheTime(const CameraGroup& group) {
    return group.schedule == RecordingSchedule{};
}

// One camera recording all the time in binary units is the calculator's own figure, digit for
// digit; anything else is the exact total. None when the disks' retention is the answer.
std::optional<StorageEstimate> ShownStorage(UInt128 kilobytes, bool calculatorFigure,
                                            const EstimateRequest& request) {
    if (request.disk && !request.durationGiven) {
        return std::nullopt;
    }
    if (calculatorFigure && request.unitBase == UnitBase::Binary) {
        return FormatStorage(static_cast<std::uint64_t>(kilobytes));
    }
    return FormatExactStorage(kilobytes, request.unitBase);
}

GroupFigures FiguresOf(const CameraGroup& group, const EstimateRequest& request) {
    GroupFigures figures;
    // Points at the group it was given, which must outlive the figures.
    figures.group = &group;
    figures.kilobytesPerCamera = CameraKilobytes(group, request.seconds);
    figures.kilobytes = GroupKilobytes(group, request.seconds);
    figures.perCamera = CameraStreamRate(group);
    figures.total = GroupStreamRate(group);
    figures.storage =
        ShownStorage(figures.kilobytes, group.cameras == 1 && RecordsAllTheTime(group), request);
    return figures;
}

TotalFigures TotalOf(const EstimateRequest& request) {
    TotalFigures total;
    bool allTheTime = true;
    for (const CameraGroup& group : request.groups) {
        total.cameras += static_cast<std::uint64_t>(group.cameras);
        // A plan that comes to one camera recording all the time also shows the calculator's own
        // figure in binary units.
        allTheTime = allTheTime && RecordsAllTheTime(group);
    }
    total.kilobytes = PlanKilobytes(request.groups, request.seconds);
    total.rate = PlanStreamRate(request.groups);
    total.storage = ShownStorage(total.kilobytes, total.cameras == 1 && allTheTime, request);
    return total;
}

// Percent of whole, rounded up to hundredths.
std::string PercentRoundedUp(UInt128 part, UInt128 whole) {
    // Adding whole - 1 before dividing rounds up: 1 of 3 gives 10,002 / 3 = 3334, so 33.34. A part
    // just over the whole thus shows more than 100. The whole must not be zero.
    const UInt128 hundredths = (part * 10'000 + whole - 1) / whole;
    return FormatQuotient(hundredths, 100);
}

DiskFigures DiskFiguresOf(const DiskRequest& disk, const EstimateRequest& request,
                          UInt128 totalKilobytes) {
    DiskFigures figures;
    figures.usableBytes = UsableBytes(disk.array);
    figures.usable = FormatExactCapacity(figures.usableBytes, request.unitBase);
    if (request.durationGiven) {
        // Kilobytes are 1024 bytes here, whatever units are printed.
        const UInt128 bytes = totalKilobytes * 1024;
        // Whether it fits is decided on the bytes, not on the rounded percentage.
        figures.use =
            DiskShare{PercentRoundedUp(bytes, figures.usableBytes), bytes <= figures.usableBytes};
    } else {
        figures.use = Retention{RetentionSeconds(request.groups, figures.usableBytes)};
    }
    return figures;
}

}  // namespace

bool DiskFigures::Fits() const {
    // A retention has no share to exceed, so it counts as fitting.
    const auto* share = std::get_if<DiskShare>(&use);
    return share == nullptr || share->fits;
}

EstimateFigures ComputeFigures(const EstimateRequest& request) {
    EstimateFigures figures;
    figures.groups.reserve(request.groups.size());
    for (const CameraGroup& group : request.groups) {
        figures.groups.push_back(FiguresOf(group, request));
    }
    figures.total = TotalOf(request);
    if (request.disk) {
        figures.disk = DiskFiguresOf(*request.disk, request, figures.total.kilobytes);
    }
    return figures;
}

}  // namespace morvane
