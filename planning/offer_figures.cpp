/*
 * Builds one offer per recorder from figures worked out beforehand, then adds the offers up for
 * the site. ComputeOffers prepares what the recorders share, the sorted disk sizes and, when there
 * is a failover recorder, the rankings of demands, and hands them to OfferOf for each recorder in
 * turn. ComputeOfferTotals runs on the finished offers. Figures and failover bytes are matched to
 * recorders by position, so they must keep the site's order. An empty optional means that a value
 * does not apply or cannot be worked out, and one empty cost leaves the site's sum empty too.
 */
#include "planning/offer_figures.h"

#include <algorithm>

#include "planning/disk_size.h"
#include "planning/money.h"

namespace morvane {
namespace {

// Counts the disks that may still fail once one is already lost: a RAID 1 array of three disks
// gives 1. RebuildSeconds takes an empty result to mean that there is no rebuild time to give.
std::optional<int> RedundancyLeft(const DiskArray& array) {
    switch (array.raid) {
        case RaidLevel::Raid1:
            return array.disks - 2;
        case RaidLevel::Raid5:
        case RaidLevel::Raid10:
            return 0;  // a RAID 10 pair has lost its other disk
        case RaidLevel::Raid6:
            return 1;
        default:
            return std::nullopt;
    }
}

std::optional<std::uint64_t> RebuildSeconds(const Recorder& recorder) {
    if (!RedundancyLeft(recorder.array)) {
        return std::nullopt;
    }
    const UInt128 bytesPerSecond =
        UInt128{static_cast<unsigned>(recorder.rebuildMbPerSecond)} * 1'000'000;
    // Rounds up to a whole second, and needs a rate above zero: 4000000000001 bytes at 100 MB per
    // second take 40001 seconds.
    return static_cast<std::uint64_t>((recorder.array.diskBytes + bytesPerSecond - 1) /
                                      bytesPerSecond);
}

struct OfferedSize {
    UInt128 bytes = 0;
    std::string_view text;
};

// The site's sizes, smallest first.
std::vector<OfferedSize> SizesOf(const Site& site) {
    // The texts in the result are views of these strings, so the site must outlive them.
    const std::span<const std::string> written =
        site.diskSizes.empty() ? DefaultDiskSizes() : std::span(site.diskSizes);
    std::vector<OfferedSize> sizes;
    for (const std::string& size : written) {
        sizes.push_back({ParseDiskSize("disk_sizes", size), size});
    }
    // Stable, so that of two texts for the same size the one written first is offered.
    std::stable_sort(sizes.begin(), sizes.end(),
                     [](const OfferedSize& a, const OfferedSize& b) { return a.bytes < b.bytes; });
    return sizes;
}

// Tries each size on a copy of the recorder and takes the first that fits, which is the smallest
// because sizes arrive sorted. The recorder must have bays. With 8 bays and one hot spare, a size
// that needs 8 disks is passed over and one that needs 7 is taken.
std::optional<DiskSizeFitting> FittingSize(const Recorder& recorder, const RecorderTarget& target,
                                           std::span<const OfferedSize> sizes) {
    Recorder fitted = recorder;
    for (const OfferedSize& size : sizes) {
        fitted.array.diskBytes = size.bytes;
        const std::optional<int> disks = DisksNeeded(fitted, target.neededBytesWorst);
        if (disks && *disks + recorder.hotSpares <= *recorder.bays) {
            return DiskSizeFitting{size.bytes, size.text, *disks};
        }
    }
    return std::nullopt;
}

// A missing price or disk count leaves the cost empty, so that a partial sum is never taken for
// the whole.
std::optional<UInt128> CostOf(const Recorder& recorder, std::optional<int> disks) {
    if (!recorder.priceCents || !recorder.diskPriceCents || !disks) {
        return std::nullopt;
    }
    return UInt128{*recorder.priceCents} +
           UInt128{static_cast<unsigned>(*disks)} * *recorder.diskPriceCents;
}

// The recorders a failover recorder would take over, most demanding first, once for the whole
// site: the ones beyond a failover recorder are then the first of each list.
struct Demands {
    std::vector<std::size_t> byIncoming;
    std::vector<std::size_t> byBytes;
};

Demands DemandsOf(std::span<const RecorderFigures> figures,
                  std::span<const UInt128> failoverBytes) {
    Demands demands;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        demands.byIncoming.push_back(i);
    }
    // Both lists start as positions in the site's order, which the stable sorts keep among equal
    // demands.
    demands.byBytes = demands.byIncoming;
    std::stable_sort(demands.byIncoming.begin(), demands.byIncoming.end(),
                     [&figures](std::size_t a, std::size_t b) {
                         return FailoverIncoming(figures[a]).parts >
                                FailoverIncoming(figures[b]).parts;
                     });
    std::stable_sort(demands.byBytes.begin(), demands.byBytes.end(),
                     [&failoverBytes](std::size_t a, std::size_t b) {
                         return failoverBytes[a] > failoverBytes[b];
                     });
    return demands;
}

// How many of the first of order are beyond, a test that holds for a first part of the order.
template <typename Beyond>
std::size_t CountBeyond(const std::vector<std::size_t>& order, Beyond beyond) {
    // A binary search, correct only while order is sorted, largest first, by the quantity that
    // beyond tests.
    return static_cast<std::size_t>(std::partition_point(order.begin(), order.end(), beyond) -
                                    order.begin());
}

// The counts cover the full rankings, while the names come only from the first
// kMostShortfallsNamed of each, so a count may exceed what the list shows.
void FillShortfalls(RecorderOffer& offer, std::size_t failover,
                    std::span<const RecorderFigures> figures,
                    std::span<const UInt128> failoverBytes, const Site& site,
                    const Demands& demands) {
    const Recorder& recorder = site.recorders[failover];
    const UInt128 capacity = figures[failover].recordingBytes;
    // A failover recorder records nothing itself, so it is never beyond itself.
    offer.shortOnBandwidth =
        recorder.maxKbps ? CountBeyond(demands.byIncoming,
                                       [&](std::size_t other) {
                                           return !WithinLimit(FailoverIncoming(figures[other]),
                                                               *recorder.maxKbps);
                                       })
                         : 0;
    offer.shortOnStorage = CountBeyond(
        demands.byBytes, [&](std::size_t other) { return failoverBytes[other] > capacity; });
    // A recorder named for both reasons is added twice here; the sort brings its two entries
    // together and the last loop merges them into one with both flags set.
    std::vector<FailoverShortfall> named;
    for (std::size_t i = 0; i < std::min(offer.shortOnBandwidth, kMostShortfallsNamed); ++i) {
        named.push_back({.recorder = demands.byIncoming[i], .bandwidth = true});
    }
    for (std::size_t i = 0; i < std::min(offer.shortOnStorage, kMostShortfallsNamed); ++i) {
        named.push_back({.recorder = demands.byBytes[i], .storage = true});
    }
    std::sort(named.begin(), named.end(),
              [](const FailoverShortfall& a, const FailoverShortfall& b) {
                  return a.recorder < b.recorder;
              });
    for (const FailoverShortfall& shortfall : named) {
        if (!offer.failoverShortfalls.empty() &&
            offer.failoverShortfalls.back().recorder == shortfall.recorder) {
            offer.failoverShortfalls.back().bandwidth |= shortfall.bandwidth;
            offer.failoverShortfalls.back().storage |= shortfall.storage;
        } else {
            offer.failoverShortfalls.push_back(shortfall);
        }
    }
}

RecorderOffer OfferOf(const Site& site, std::size_t position,
                      std::span<const RecorderFigures> figures,
                      std::span<const UInt128> failoverBytes, std::span<const OfferedSize> sizes,
                      const Demands& demands) {
    const Recorder& recorder = site.recorders[position];
    const RecorderFigures& figure = figures[position];
    RecorderOffer offer;
    const int installed = recorder.array.disks + recorder.hotSpares;
    if (recorder.bays) {
        offer.disksFitBays = installed <= *recorder.bays;
        if (figure.target) {
            // An empty baysNeeded makes this false, not empty.
            offer.baysKept =
                figure.target->baysNeeded && *figure.target->baysNeeded <= *recorder.bays;
            offer.diskSizeFitting = FittingSize(recorder, *figure.target, sizes);
        }
    }
    offer.rebuildSeconds = RebuildSeconds(recorder);
    offer.redundancyLeftWhileRebuilding = RedundancyLeft(recorder.array);
    offer.costCents = CostOf(recorder, installed);
    if (figure.target) {
        // A failover recorder is costed with the disks it has, even when there is a target.
        offer.costNeededCents =
            recorder.failover ? offer.costCents : CostOf(recorder, figure.target->baysNeeded);
    }
    if (recorder.failover) {
        FillShortfalls(offer, position, figures, failoverBytes, site, demands);
    }
    return offer;
}

// The sum of every recorder's value, or none when one of them has none.
std::optional<UInt128> SumOf(std::span<const RecorderOffer> offers,
                             std::optional<UInt128> RecorderOffer::*value) {
    // No offers give no sum, where the loop alone would give zero.
    if (offers.empty()) {
        return std::nullopt;
    }
    UInt128 sum = 0;
    for (const RecorderOffer& offer : offers) {
        if (!(offer.*value)) {
            return std::nullopt;
        }
        sum += *(offer.*value);
    }
    return sum;
}

}  // namespace

std::span<const std::string> DefaultDiskSizes() {
    // Static, because the returned span and the texts in the offers go on pointing at these
    // strings.
    static const std::vector<std::string> sizes = {"1TB",  "2TB",  "3TB",  "4TB",  "6TB",
                                                   "8TB",  "10TB", "12TB", "14TB", "16TB",
                                                   "18TB", "20TB", "22TB", "24TB"};
    return sizes;
}

// The ranking and the limit test both take the demand from here; CountBeyond relies on their using
// the same figure.
StreamRate FailoverIncoming(const RecorderFigures& figures) {
    return figures.incomingWorst;
}

std::uint64_t FailoverSeconds(const Site& site) {
    return static_cast<std::uint64_t>(site.failoverDays.value_or(kDefaultFailoverDays)) *
           kSecondsPerDay;
}

std::vector<RecorderOffer> ComputeOffers(const Site& site, std::span<const RecorderFigures> figures,
                                         std::span<const UInt128> failoverBytes) {
    const std::vector<OfferedSize> sizes = SizesOf(site);
    const bool anyFailover =
        std::any_of(site.recorders.begin(), site.recorders.end(),
                    [](const Recorder& recorder) { return recorder.failover; });
    // Without a failover recorder the rankings stay empty and unread, which saves two sorts.
    const Demands demands = anyFailover ? DemandsOf(figures, failoverBytes) : Demands{};
    std::vector<RecorderOffer> offers;
    offers.reserve(site.recorders.size());
    for (std::size_t position = 0; position < site.recorders.size(); ++position) {
        offers.push_back(OfferOf(site, position, figures, failoverBytes, sizes, demands));
    }
    return offers;
}

OfferTotals ComputeOfferTotals(const Site& site, std::span<const RecorderOffer> offers,
                               std::uint64_t cameras) {
    OfferTotals total;
    total.costCents = SumOf(offers, &RecorderOffer::costCents);
    if (site.retentionDays) {
        total.costNeededCents = SumOf(offers, &RecorderOffer::costNeededCents);
    }
    // With retention days set, an empty costNeededCents leaves the cost per camera empty as well;
    // it does not fall back to costCents.
    const std::optional<UInt128> basis =
        site.retentionDays ? total.costNeededCents : total.costCents;
    // No cameras give no figure, since MoneyQuotient needs a divisor above zero. 100000 cents over
    // 3 cameras give 33333.
    if (basis && cameras > 0) {
        total.costPerCameraCents = MoneyQuotient(*basis, cameras);
    }
    return total;
}

}  // namespace morvane
