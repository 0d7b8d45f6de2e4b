#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "planning/plan_estimate.h"
#include "planning/report_field.h"

// The figures a report shows, worked out once for every format.
namespace morvane {

struct GroupFigures {
    const CameraGroup* group = nullptr;
    UInt128 kilobytesPerCamera = 0;
    UInt128 kilobytes = 0;
    StreamRate perCamera;
    StreamRate total;
    std::optional<StorageFigure> storage;  // kilobytes as shown; see TotalFigures
};

struct TotalFigures {
    std::uint64_t cameras = 0;
    // Whether any group gives its own bit rate or audio: the reports then show both for every
    // group.
    bool ownStreams = false;
    UInt128 kilobytes = 0;
    StreamRate rate;
    // None with disks and no duration: the retention is the answer, and no storage is shown.
    std::optional<StorageFigure> storage;
};

// Without a duration: how long the disks last, none past the retention limit.
struct Retention {
    std::optional<std::uint64_t> seconds;
};

// With a duration: the share of the usable capacity taken, in percent rounded up to two decimals
// so that 100.00 % is never shown for a total that does not fit.
struct DiskShare {
    std::string usedPercent;
    bool fits = true;
};

struct DiskFigures {
    UInt128 usableBytes = 0;
    StorageEstimate usable;  // as shown
    std::variant<Retention, DiskShare> use;

    bool Fits() const;
};

// The figures for all groups together; a report works out each group's as it writes it, so that
// they are never all held.
struct EstimateFigures {
    TotalFigures total;
    std::optional<DiskFigures> disk;
};

EstimateFigures ComputeFigures(const PlanEstimate& estimate);
GroupFigures GroupFiguresOf(const CameraGroup& group, const PlanEstimate& estimate);

}  // namespace morvane
