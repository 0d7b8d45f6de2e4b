/*
 * Works a site out from the bottom up: what each group's cameras write, then each recorder's share
 * of the groups, then the offers, and last the totals and checks. ComputeSiteFigures runs the
 * stages in that order because each reads what the ones before it left in SiteFigures. Groups,
 * recordings, recorders, shares and offers are vectors joined by position alone, so an entry
 * skipped or moved in one of them would give its figures to the wrong neighbour. Amounts are added
 * up as whole kilobytes in 128-bit integers.
 */
#include "planning/site_figures.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "planning/group_streams.h"
#include "planning/name_hash.h"

namespace morvane {
namespace {

// Gives one entry per group, none where the group records nowhere. The map's keys are views of the
// recorders' own names, so the site must stay unchanged while the map is in use. Were two
// recorders to share a name, emplace would keep the first.
std::vector<std::optional<std::size_t>> RecorderOfEachGroup(const Site& site) {
    std::unordered_map<std::string_view, std::size_t, NameHash> positions;
    for (std::size_t position = 0; position < site.recorders.size(); ++position) {
        // A failover recorder stays out of the map, so a group that names one is treated like a
        // group with an unknown name.
        if (!site.recorders[position].failover) {
            positions.emplace(site.recorders[position].name, position);
        }
    }
    std::vector<std::optional<std::size_t>> recorders;
    recorders.reserve(site.groups.size());
    for (const CameraGroup& group : site.groups) {
        const auto found = positions.find(group.recorder);
        if (found != positions.end()) {
            recorders.emplace_back(found->second);
        } else if (group.recorder.empty() && site.recorders.size() == 1 &&
                   !site.recorders[0].failover) {
            // An empty name means the only recorder there is: with two recorders, a group that
            // names none gets no recorder rather than the first.
            recorders.emplace_back(0);
        } else {
            recorders.emplace_back(std::nullopt);
        }
    }
    return recorders;
}

// Each recorder's groups, in their recordings, and what they write together, gathered in one
// pass over the groups in their order: a recorder's own pass over the site's groups, scattered
// through it, waited on memory for each of them.
struct RecorderShare {
    std::vector<GroupRecording> recordings;
    RecorderLoad load;
    UInt128 failoverKilobytes = 0;
};

// position means the same group in groups, recordings and site.groups, so all three must have the
// same length and order. A group with no recorder is passed over here, but TotalsOf still counts
// it.
std::vector<RecorderShare> SharesOfEachRecorder(const Site& site,
                                                const std::vector<SiteGroupFigures>& groups,
                                                std::span<const GroupRecording> recordings) {
    std::vector<RecorderShare> shares(site.recorders.size());
    for (std::size_t position = 0; position < groups.size(); ++position) {
        const SiteGroupFigures& figures = groups[position];
        if (!figures.recorder) {
            continue;
        }
        RecorderShare& share = shares[*figures.recorder];
        share.recordings.push_back(recordings[position]);
        const std::uint32_t cameras = recordings[position].cameras;
        share.load.streams += cameras;
        // Ten cameras with a main and a further stream make two groups of 10: streams grows by 20,
        // cameras by 10.
        share.load.cameras += HasOwnCameras(site.groups[position]) ? cameras : 0;
        share.load.incoming.parts += figures.total.parts;
        share.load.targetKilobytes += figures.target ? figures.target->kilobytes : 0;
        share.failoverKilobytes += figures.failoverKilobytes;
    }
    return shares;
}

// The days are widened first, so that the product is worked out in 64 bits: 30 days give 2,592,000
// seconds.
std::optional<std::uint64_t> TargetSeconds(const Site& site) {
    if (!site.retentionDays) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(*site.retentionDays) * kSecondsPerDay;
}

// Adding 99 before dividing by 100 rounds up in whole numbers. 1 kilobyte with 10 percent headroom
// is 1024 × 110 = 112640, which gives 1127 bytes for 1126.4; with no headroom it stays 1024.
TargetStorage TargetStorageOf(UInt128 kilobytes, UnitBase base, int headroomPercent) {
    const auto lifted = static_cast<std::uint64_t>(100 + headroomPercent);
    return {kilobytes, ExactStorageFigure(kilobytes, base), (kilobytes * 1024 * lifted + 99) / 100};
}

// Filled where the figures stand, so that they are not copied from place to place.
void FillGroupFigures(SiteGroupFigures& figures, const GroupRecording& group,
                      std::optional<std::uint64_t> seconds, std::uint64_t failoverSeconds) {
    // A group is its cameras times one of them, so one camera is worked out once.
    const std::uint64_t cameras = group.cameras;
    figures.perCamera = CameraStreamRate(group);
    figures.total.parts = figures.perCamera.parts * cameras;
    if (seconds) {
        const UInt128 perCamera = CameraKilobytes(group, KeptSeconds(group, *seconds));
        figures.targetKilobytesPerCamera = perCamera;
        figures.target = GroupTarget{perCamera * cameras};
    }
    // Worked out with or without a target retention, and over the site's failover time rather than
    // the group's own kept time.
    figures.failoverKilobytes = CameraKilobytes(group, failoverSeconds) * cameras;
}

// Adds only the checks that apply, so a recorder may get none. It must be called in the recorders'
// order, since AddOfferChecks merges on that order.
void AddChecks(std::size_t recorder, const RecorderFigures& figures,
               std::vector<SiteCheck>& checks) {
    if (figures.target) {
        checks.push_back({recorder, SiteCheckKind::RetentionKept, figures.target->targetKept});
    }
    // This asks whether there is an answer, not what it is: a bandwidthKept that holds false still
    // adds a check, a failed one.
    if (figures.bandwidthKept) {
        checks.push_back({recorder, SiteCheckKind::BandwidthWithinLimit, *figures.bandwidthKept});
    }
}

// Merges the offers' checks into a list already sorted by recorder. ComputeSiteFigures passes
// figures.checks itself as checks, so the merged list is built apart and moved in only at the end.
void AddOfferChecks(const Site& site, const SiteFigures& figures, std::vector<SiteCheck>& checks) {
    std::vector<SiteCheck> all;
    all.reserve(checks.size());
    std::size_t next = 0;
    // Each recorder's checks stay together, the offer's after the others.
    for (std::size_t recorder = 0; recorder < figures.offers.size(); ++recorder) {
        // next never goes back. With checks for recorders 0, 0 and 2, it takes two for recorder 0,
        // waits at the third through recorder 1, and takes it for recorder 2.
        while (next < checks.size() && checks[next].recorder == recorder) {
            all.push_back(checks[next++]);
        }
        const RecorderOffer& offer = figures.offers[recorder];
        if (offer.disksFitBays) {
            all.push_back({recorder, SiteCheckKind::DisksFitBays, *offer.disksFitBays});
        }
        if (offer.baysKept) {
            all.push_back({recorder, SiteCheckKind::BaysKept, *offer.baysKept});
        }
        if (site.recorders[recorder].failover) {
            all.push_back(
                {recorder, SiteCheckKind::FailoverCovers, offer.failoverShortfalls.empty()});
        }
    }
    checks = std::move(all);
}

// Adds up the groups rather than the recorders' shares, so that groups on no recorder are counted
// too.
SiteTotals TotalsOf(const Site& site, const SiteFigures& figures, UnitBase base) {
    SiteTotals total;
    UInt128 targetKilobytes = 0;
    for (std::size_t position = 0; position < site.groups.size(); ++position) {
        const SiteGroupFigures& group = figures.groups[position];
        const CameraGroup& camera = site.groups[position];
        const auto cameras = static_cast<std::uint64_t>(camera.cameras);
        total.streams += cameras;
        total.cameras += HasOwnCameras(camera) ? cameras : 0;
        total.rate.parts += group.total.parts;
        targetKilobytes += group.target ? group.target->kilobytes : 0;
    }
    // The headroom is applied to the sums, here and in TargetStorageOf, so the target's bytes are
    // rounded up once for the site and not once for each group.
    total.rateWorst = LiftedRate(total.rate, site.headroomPercent);
    if (site.retentionDays) {
        total.target = TargetStorageOf(targetKilobytes, base, site.headroomPercent);
    }
    for (const RecorderFigures& recorder : figures.recorders) {
        total.usableBytes += recorder.usableBytes;
        total.recordingBytes += recorder.recordingBytes;
    }
    return total;
}

}  // namespace

SiteFigures ComputeSiteFigures(const Site& site, UnitBase base) {
    const std::optional<std::uint64_t> targetSeconds = TargetSeconds(site);
    const std::uint64_t failoverSeconds = FailoverSeconds(site);
    const std::vector<std::optional<std::size_t>> recorderOf = RecorderOfEachGroup(site);
    SiteFigures figures;
    figures.groups.reserve(site.groups.size());
    std::vector<GroupRecording> recordings;
    recordings.reserve(site.groups.size());
    for (std::size_t position = 0; position < site.groups.size(); ++position) {
        SiteGroupFigures& group = figures.groups.emplace_back();
        FillGroupFigures(group, recordings.emplace_back(RecordingOf(site.groups[position])),
                         targetSeconds, failoverSeconds);
        group.recorder = recorderOf[position];
    }
    const std::vector<RecorderShare> shares =
        SharesOfEachRecorder(site, figures.groups, recordings);
    figures.recorders.reserve(site.recorders.size());
    for (std::size_t position = 0; position < site.recorders.size(); ++position) {
        const RecorderShare& share = shares[position];
        figures.recorders.push_back(
            ComputeRecorderFigures(site.recorders[position], share.recordings, share.load,
                                   site.retentionDays, site.headroomPercent));
        AddChecks(position, figures.recorders.back(), figures.checks);
    }
    std::vector<UInt128> failoverBytes;
    failoverBytes.reserve(shares.size());
    for (const RecorderShare& share : shares) {
        // The shares hold kilobytes, while ComputeOffers is given bytes, one entry per recorder in
        // the site's order.
        failoverBytes.push_back(share.failoverKilobytes * 1024);
    }
    figures.offers = ComputeOffers(site, figures.recorders, failoverBytes);
    AddOfferChecks(site, figures, figures.checks);
    // The totals come before the offer totals, which take the camera count from them.
    figures.total = TotalsOf(site, figures, base);
    figures.offerTotal = ComputeOfferTotals(site, figures.offers, figures.total.cameras);
    // With no checks at all this is true, so a site that has nothing to check passes.
    figures.checksPassed = std::all_of(figures.checks.begin(), figures.checks.end(),
                                       [](const SiteCheck& check) { return check.passed; });
    return figures;
}

}  // namespace morvane
