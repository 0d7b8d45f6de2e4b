#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/decimal_text.h"
#include "core/recording_plan.h"
#include "planning/recorder_figures.h"
#include "planning/site.h"

// What a site's plan becomes in an offer: whether each box's bays hold its disks, which disk
// size would keep the target in them, how long a disk takes to rebuild, whether a failover
// recorder can take over each other one, and what it all costs.
namespace morvane {

// The usual disk sizes a site offers when it names none.
std::span<const std::string> DefaultDiskSizes();

struct DiskSizeFitting {
    UInt128 diskBytes = 0;
    std::string_view diskText;  // as the site writes it: a view of the site's or the usual sizes
    int disks = 0;
};

// A site may hold many recorders: a failover recorder names this many of those it cannot take
// over for each reason, and counts the rest.
inline constexpr std::size_t kMostShortfallsNamed = 20;

// Why a failover recorder cannot take over another one.
struct FailoverShortfall {
    std::size_t recorder = 0;  // its position in the site's recorders
    bool bandwidth = false;    // its incoming streams exceed the failover's limit
    bool storage = false;      // its groups' failover days exceed the failover's capacity
};

struct RecorderOffer {
    std::optional<bool> disksFitBays;  // with bays: its disks and hot spares fit them
    std::optional<bool> baysKept;      // with bays and a target: the bays needed fit them
    // With bays and a target: the smallest of the site's sizes whose fewest disks and the hot
    // spares fit the bays and keep the target; none when none does.
    std::optional<DiskSizeFitting> diskSizeFitting;
    // With RAID 1, 5, 6 or 10: how long one disk takes to rebuild, and how many more disks may
    // fail meanwhile.
    std::optional<std::uint64_t> rebuildSeconds;
    std::optional<int> redundancyLeftWhileRebuilding;
    std::optional<UInt128> costCents;        // with both prices
    std::optional<UInt128> costNeededCents;  // with both prices, a target and disks that keep it
    // A failover recorder's: the recorders it cannot take over, those most beyond it first on
    // each count, at most kMostShortfallsNamed of each, in the site's order; and how many
    // recorders in all are beyond its limit and its capacity.
    std::vector<FailoverShortfall> failoverShortfalls;
    std::size_t shortOnBandwidth = 0;
    std::size_t shortOnStorage = 0;
};

struct OfferTotals {
    std::optional<UInt128> costCents;  // with every recorder's prices
    std::optional<UInt128> costNeededCents;
    // costNeededCents (else costCents) over the site's cameras, to the cent.
    std::optional<UInt128> costPerCameraCents;
};

// The incoming streams a failover recorder must take over from one recorder: their worst, lifted
// by the site's headroom.
StreamRate FailoverIncoming(const RecorderFigures& figures);

// The site's failover days.
std::uint64_t FailoverSeconds(const Site& site);

// Each recorder's offer, in the site's order. figures and failoverBytes, what each recorder's
// groups write over the failover days, follow the site's recorders.
std::vector<RecorderOffer> ComputeOffers(const Site& site, std::span<const RecorderFigures> figures,
                                         std::span<const UInt128> failoverBytes);

OfferTotals ComputeOfferTotals(const Site& site, std::span<const RecorderOffer> offers,
                               std::uint64_t cameras);

}  // namespace morvane
