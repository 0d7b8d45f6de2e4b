#include "planning/offer_figures.h"

#include <algorithm>

#include "planning/disk_size.h"
#include "planning/money.h"

namespace morvane {
namespace {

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
    return static_cast<std::uint64_t>((recorder.array.diskBytes + bytesPerSecond - 1) /
                                      bytesPerSecond);
}

struct OfferedSize {
    UInt128 bytes = 0;
    std::string_view text;
};

// The site's sizes, smallest first.
std::vector<OfferedSize> SizesOf(const Site& site) {
    const std::span<const std::string> written =
        site.diskSizes.empty() ? DefaultDiskSizes() : std::span(site.diskSizes);
    std::vector<OfferedSize> sizes;
    for (const std::string& size : written) {
        sizes.push_back({ParseDiskSize("disk_sizes", size), size});
    }
    std::stable_sort(sizes.begin(), sizes.end(),
                     [](const OfferedSize& a, const OfferedSize& b) { return a.bytes < b.bytes; });
    return sizes;
}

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

std::optional<UInt128> CostOf(const Recorder& recorder, std::optional<int> disks) {
    if (!recorder.priceCents || !recorder.diskPriceCents || !disks) {
        return std::nullopt;
    }
    return UInt128{*recorder.priceCents} +
           UInt128{static_cast<unsigned>(*disks)} * *recorder.diskPriceCents;
}

std::vector<FailoverShortfall> ShortfallsOf(std::size_t failover,
                                            std::span<const RecorderFigures> figures,
                                            std::span<const UInt128> failoverBytes,
                                            const Site& site) {
    const Recorder& recorder = site.recorders[failover];
    std::vector<FailoverShortfall> shortfalls;
    for (std::size_t other = 0; other < figures.size(); ++other) {
        if (other == failover) {
            continue;
        }
        FailoverShortfall shortfall{.recorder = other};
        shortfall.bandwidth =
            recorder.maxKbps && !WithinLimit(FailoverIncoming(figures[other]), *recorder.maxKbps);
        shortfall.storage = failoverBytes[other] > figures[failover].recordingBytes;
        if (shortfall.bandwidth || shortfall.storage) {
            shortfalls.push_back(shortfall);
        }
    }
    return shortfalls;
}

RecorderOffer OfferOf(const Site& site, std::size_t position,
                      std::span<const RecorderFigures> figures,
                      std::span<const UInt128> failoverBytes, std::span<const OfferedSize> sizes) {
    const Recorder& recorder = site.recorders[position];
    const RecorderFigures& figure = figures[position];
    RecorderOffer offer;
    const int installed = recorder.array.disks + recorder.hotSpares;
    if (recorder.bays) {
        offer.disksFitBays = installed <= *recorder.bays;
        if (figure.target) {
            offer.baysKept =
                figure.target->baysNeeded && *figure.target->baysNeeded <= *recorder.bays;
            offer.diskSizeFitting = FittingSize(recorder, *figure.target, sizes);
        }
    }
    offer.rebuildSeconds = RebuildSeconds(recorder);
    offer.redundancyLeftWhileRebuilding = RedundancyLeft(recorder.array);
    offer.costCents = CostOf(recorder, installed);
    if (figure.target) {
        offer.costNeededCents =
            recorder.failover ? offer.costCents : CostOf(recorder, figure.target->baysNeeded);
    }
    if (recorder.failover) {
        offer.failoverShortfalls = ShortfallsOf(position, figures, failoverBytes, site);
    }
    return offer;
}

// The sum of every recorder's value, or none when one of them has none.
std::optional<UInt128> SumOf(std::span<const RecorderOffer> offers,
                             std::optional<UInt128> RecorderOffer::*value) {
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
    static const std::vector<std::string> sizes = {"1TB",  "2TB",  "3TB",  "4TB",  "6TB",
                                                   "8TB",  "10TB", "12TB", "14TB", "16TB",
                                                   "18TB", "20TB", "22TB", "24TB"};
    return sizes;
}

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
    std::vector<RecorderOffer> offers;
    offers.reserve(site.recorders.size());
    for (std::size_t position = 0; position < site.recorders.size(); ++position) {
        offers.push_back(OfferOf(site, position, figures, failoverBytes, sizes));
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
    const std::optional<UInt128> basis =
        site.retentionDays ? total.costNeededCents : total.costCents;
    if (basis && cameras > 0) {
        total.costPerCameraCents = MoneyQuotient(*basis, cameras);
    }
    return total;
}

}  // namespace morvane
