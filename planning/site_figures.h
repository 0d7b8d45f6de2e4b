#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/decimal_text.h"
#include "core/exact_storage.h"
#include "core/recording_plan.h"
#include "planning/offer_figures.h"
#include "planning/recorder_figures.h"
#include "planning/site.h"

// The figures of a whole site, worked out once for every report.
namespace morvane {

// What a group writes over the target retention. Its text is made as it is written: a site holds
// many groups.
struct GroupTarget {
    UInt128 kilobytes = 0;
};

// What the whole site writes over it.
struct TargetStorage {
    UInt128 kilobytes = 0;
    StorageFigure storage;   // kilobytes in the chosen units, held in place
    UInt128 bytesWorst = 0;  // the kilobytes' bytes lifted by the site's headroom, rounded up
};

struct SiteGroupFigures {
    std::optional<std::size_t> recorder;  // its position in the site's recorders
    StreamRate perCamera;
    StreamRate total;
    // With a target retention: what one camera writes over it (over the group's own keep_days
    // where it has them), and the group.
    std::optional<UInt128> targetKilobytesPerCamera;
    std::optional<GroupTarget> target;
    UInt128 failoverKilobytes = 0;  // over the site's failover days
};

struct SiteTotals {
    std::uint64_t cameras = 0;  // further streams of cameras left out
    std::uint64_t streams = 0;
    StreamRate rate;
    StreamRate rateWorst;                 // lifted by the site's headroom
    std::optional<TargetStorage> target;  // with a target retention
    UInt128 usableBytes = 0;
    UInt128 recordingBytes = 0;
};

enum class SiteCheckKind {
    RetentionKept,         // with a target: the recorder's capacity keeps it
    BandwidthWithinLimit,  // with a limit: the incoming streams stay within it
    DisksFitBays,          // with bays: the disks and hot spares fit them
    BaysKept,              // with bays and a target: the bays needed fit them
    FailoverCovers,        // a failover recorder can take over every other one
};

struct SiteCheck {
    std::size_t recorder = 0;  // its position in the site's recorders
    SiteCheckKind kind = SiteCheckKind::RetentionKept;
    bool passed = false;
};

// groups and recorders follow the site's order; checks go recorder by recorder.
struct SiteFigures {
    std::vector<SiteGroupFigures> groups;
    std::vector<RecorderFigures> recorders;
    std::vector<RecorderOffer> offers;  // follow the recorders
    SiteTotals total;
    OfferTotals offerTotal;
    std::vector<SiteCheck> checks;
    bool checksPassed = true;
};

// A group records on the recorder it names, or on the only one when it names none, unless that
// is a failover recorder. Precondition:
// every name is a recorder's, and each recorder's disk count suits its level; a group whose name
// is no recorder's records on none and counts only in the site's totals.
SiteFigures ComputeSiteFigures(const Site& site, UnitBase base);

}  // namespace morvane
