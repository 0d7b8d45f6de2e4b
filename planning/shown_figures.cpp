/*
 * Turns computed figures into what a person reads: amounts become finished strings with their
 * unit, and sentences become Words, a text key with its arguments in placeholder order. The
 * functions read the site and its figures and change neither. A SiteCheck's recorder index is used
 * alike in site.recorders, figures.recorders and figures.offers, so the figures must be those of
 * the site passed with them. CheckWords takes any check and hands it on by kind, and both
 * retention texts go through RetentionOf.
 */
#include "planning/shown_figures.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/disk_array.h"
#include "core/recording_plan.h"
#include "planning/report_field.h"
#include "text/quoted_argument.h"

namespace morvane {
namespace {

// The binary units carry the "i" that tells them from the decimal ones.
std::string Shown(const StorageEstimate& size, UnitBase base) {
    std::string unit = size.unit;
    // Only the first letter is raised, so "kB" becomes "KiB" and "TB" becomes "TiB". An empty unit
    // is passed over, since substr(1) throws on an empty string.
    if (base == UnitBase::Binary && !unit.empty()) {
        unit =
            std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(unit[0])))) +
            "i" + unit.substr(1);
    }
    return size.value + ' ' + unit;
}

// The key is kept as a view and must outlive the Words, as the string literals passed here do. The
// arguments become strings of their own, the first filling "%1".
template <typename... Args>
Words Said(std::string_view key, Args... args) {
    return {key, {std::string(std::move(args))...}};
}

std::string Number(std::uint64_t value) {
    return std::to_string(value);
}

Words RetentionCheck(const Site& site, const RecorderFigures& figures, const Recorder& recorder) {
    // Read before the streams are looked at, so the figures must hold a target even for a recorder
    // that records nothing.
    const RecorderTarget& target = *figures.target;
    // Keeping days of nothing would read as a promise about recordings there are none of.
    if (figures.streams == 0) {
        return Said("Planner.Check.RecordsNothing");
    }
    if (target.targetKept) {
        return Said("Planner.Check.Kept",
                    Number(static_cast<std::uint64_t>(site.retentionDays.value_or(0))));
    }
    // With no disk count to subtract from, the text names the end of the allowed range instead of
    // a shortfall.
    if (!target.disksNeeded) {
        return Said("Planner.Check.ShortBeyond", Number(kDiskCountRange.last));
    }
    // Both counts are of data disks, without hot spares: 6 needed and 4 fitted gives 2. A
    // shortfall of one has a key of its own, so that each language can word the singular.
    const int missing = *target.disksNeeded - recorder.array.disks;
    return missing == 1 ? Said("Planner.Check.ShortByDisk")
                        : Said("Planner.Check.ShortByDisks", std::to_string(missing));
}

}  // namespace

std::string ShownCapacity(UInt128 bytes, UnitBase base) {
    // The same base goes to both calls: one scales the number and the other labels it, so
    // differing bases would put a decimal amount under a binary unit.
    return Shown(FormatExactCapacity(bytes, base), base);
}

std::string ShownStorageAmount(UInt128 kilobytes, UnitBase base) {
    return Shown(FormatExactStorage(kilobytes, base), base);
}

namespace {

// A recorder's retention of the given seconds; none past the limit.
Words RetentionOf(const RecorderFigures& figures, std::optional<std::uint64_t> retention) {
    if (figures.streams == 0) {
        return Said("Planner.Retention.Nothing");
    }
    if (!retention) {
        // The limit is shown in whole years of 365 days.
        return Said("Planner.Retention.Beyond",
                    Number(kRetentionLimitSeconds / (365 * kSecondsPerDay)));
    }
    const std::uint64_t seconds = *retention;
    // Whole days, then the whole hours left over, both rounded down: 5,695,200 seconds are 65 days
    // and 79,200 seconds, which is 22 hours. Up to 3,599 seconds more give the same text.
    return Said("Planner.Retention", Number(seconds / kSecondsPerDay),
                Number(seconds % kSecondsPerDay / kSecondsPerHour));
}

}  // namespace

Words RetentionWords(const RecorderFigures& figures) {
    return RetentionOf(figures, figures.retentionSeconds);
}

Words WorstRetentionWords(const RecorderFigures& figures) {
    return RetentionOf(figures, figures.retentionSecondsWorst);
}

// The recorders a failover recorder cannot take over for one reason, or "-".
std::string ShortfallNames(const Site& site, const RecorderOffer& offer,
                           bool FailoverShortfall::*reason) {
    std::string names;
    for (const FailoverShortfall& shortfall : offer.failoverShortfalls) {
        // OfferCheck calls this once for each flag, so a recorder short of both bandwidth and
        // storage is named in both lists.
        if (shortfall.*reason) {
            names += (names.empty() ? "" : ", ") +
                     PrintableText(site.recorders[shortfall.recorder].name);
        }
    }
    return names.empty() ? "-" : names;
}

Words OfferCheck(const Site& site, const SiteFigures& figures, const SiteCheck& check) {
    const Recorder& recorder = site.recorders[check.recorder];
    const RecorderOffer& offer = figures.offers[check.recorder];
    const std::string bays = Number(static_cast<std::uint64_t>(recorder.bays.value_or(0)));
    switch (check.kind) {
        case SiteCheckKind::DisksFitBays:
            // Hot spares take up bays as data disks do: 8 disks and 1 spare count as 9.
            return Said(
                check.passed ? "Planner.Check.FitsBays" : "Planner.Check.TooFewBays",
                Number(static_cast<std::uint64_t>(recorder.array.disks + recorder.hotSpares)),
                bays);
        case SiteCheckKind::BaysKept: {
            const std::optional<int> needed = figures.recorders[check.recorder].target->baysNeeded;
            return Said(check.passed ? "Planner.Check.BaysKept" : "Planner.Check.BaysShort",
                        needed ? Number(static_cast<std::uint64_t>(*needed))
                               : "> " + Number(kDiskCountRange.last),
                        bays);
        }
        // CheckWords deals with retention and bandwidth itself, so neither may be passed here
        // directly: it would be worded as a failover check.
        default:
            return check.passed ? Said("Planner.Check.FailoverCovers",
                                       Number(static_cast<std::uint64_t>(
                                           site.failoverDays.value_or(kDefaultFailoverDays))))
                                : Said("Planner.Check.FailoverShort",
                                       ShortfallNames(site, offer, &FailoverShortfall::bandwidth),
                                       ShortfallNames(site, offer, &FailoverShortfall::storage));
    }
}

Words CheckWords(const Site& site, const SiteFigures& figures, const SiteCheck& check) {
    const Recorder& recorder = site.recorders[check.recorder];
    // This text follows the target's own targetKept and not check.passed, which the other kinds go
    // by.
    if (check.kind == SiteCheckKind::RetentionKept) {
        return RetentionCheck(site, figures.recorders[check.recorder], recorder);
    }
    if (check.kind == SiteCheckKind::BandwidthWithinLimit) {
        return Said(check.passed ? "Planner.Check.WithinLimit" : "Planner.Check.OverLimit",
                    ExactMegabitsText(recorder.maxKbps.value_or(0)));
    }
    return OfferCheck(site, figures, check);
}

Words DisksNeededWords(const Recorder& recorder, const RecorderTarget& target) {
    if (!target.disksNeeded) {
        return Said("Planner.Disks.Beyond", Number(kDiskCountRange.last));
    }
    if (recorder.hotSpares == 0) {
        return Said("", std::to_string(*target.disksNeeded));
    }
    return Said("Planner.Disks.WithBays", std::to_string(*target.disksNeeded),
                std::to_string(target.baysNeeded.value_or(0)));
}

Words CapacityWords(const RecorderFigures& figures, UnitBase units) {
    std::string usable = ShownCapacity(figures.usableBytes, units);
    // Exact bytes are compared, not the shown texts, so a reserve too small to change the rounded
    // figure still gets both amounts.
    if (figures.recordingBytes == figures.usableBytes) {
        return Said("", std::move(usable));
    }
    return Said("Planner.Results.CapacityAfterReserve", std::move(usable),
                ShownCapacity(figures.recordingBytes, units));
}

std::vector<Words> ArrayWords(const Recorder& recorder) {
    const std::string_view raid = RuleOf(recorder.array.raid).name;
    const std::string disk = PrintableText(recorder.diskText);
    const std::string disks = std::to_string(recorder.array.disks);
    std::vector<Words> parts;
    parts.push_back(raid.empty() ? Said("Planner.Array.Disks", disks, disk)
                                 : Said("Planner.Array.Raid", std::string(raid), disks, disk));
    if (recorder.hotSpares > 0) {
        parts.push_back(recorder.hotSpares == 1
                            ? Said("Planner.Array.HotSpare")
                            : Said("Planner.Array.HotSpares", std::to_string(recorder.hotSpares)));
    }
    if (recorder.reservePercent > 0) {
        parts.push_back(Said("Planner.Array.Reserve", std::to_string(recorder.reservePercent)));
    }
    return parts;
}

std::optional<Words> ChecksSummaryWords(const SiteFigures& figures) {
    // Without this, a site with no checks would count no failures and be told that all 0 passed.
    if (figures.checks.empty()) {
        return std::nullopt;
    }
    const auto failed = std::count_if(figures.checks.begin(), figures.checks.end(),
                                      [](const SiteCheck& check) { return !check.passed; });
    const std::string all = Number(figures.checks.size());
    return failed == 0
               ? Said("Planner.Checks.AllPassed", all)
               : Said("Planner.Checks.Failed", Number(static_cast<std::uint64_t>(failed)), all);
}

}  // namespace morvane
