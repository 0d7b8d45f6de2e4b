#pragma once

#include <QString>
#include <cstddef>
#include <span>
#include <vector>

#include "core/exact_storage.h"
#include "planning/site.h"
#include "planning/site_figures.h"

// The words the results view and the report share for a recorder's figures and checks, so that
// the screen and the paper say the same thing.
namespace morvane {

// A recorder's or a group's name as shown: control characters escaped, and a long one shortened
// to what one place on screen or paper shows.
QString ShownName(const std::string& name);
// The site's name as shown, or "Untitled site".
QString SiteTitle(const Site& site);
// A recorder's name as shown, marked when it is a failover recorder: "spare (failover recorder)".
QString FailoverMarked(const Recorder& recorder, const QString& shownName);
// "65 d 22 h", "Nothing recorded" or "More than 100000 years".
QString RetentionShownText(const RecorderFigures& figures);
// The same for the streams the site's headroom lifts.
QString WorstRetentionShownText(const RecorderFigures& figures);
// "17.14 TB, 20.57 TB with 20 % headroom": a typical figure and the worst the site's headroom
// makes of it; the typical alone without headroom.
QString WithHeadroomText(const Site& site, const QString& typical, const QString& worst);
// "32", or "0 (4 streams)" when the recorder also records further streams of cameras.
QString CamerasShownText(const RecorderFigures& figures);
// "✗ Short by 2 disks", "✓ Within 200 Mbit/s": a symbol and words, never colour alone.
QString CheckShownText(const Site& site, const SiteFigures& figures, const SiteCheck& check);
// The checks of each recorder, in the order of the site's recorders, found in one pass over
// them all: looking up each recorder's among every check would cost the square of the recorders.
std::vector<std::span<const SiteCheck>> ChecksByRecorder(const SiteFigures& figures);
// The checks of one recorder (its part of ChecksByRecorder), one a line; empty when it has none.
QString RecorderChecksText(const Site& site, const SiteFigures& figures,
                           std::span<const SiteCheck> checks);
// "4", or "4 (5 bays)" with hot spares; "More than 1000" when no array keeps the target.
QString DisksNeededText(const Recorder& recorder, const RecorderTarget& target);
// "29.10 TB (27.65 TB for recordings)", or only the capacity when no reserve is kept.
QString CapacityShownText(const RecorderFigures& figures, UnitBase units);
// "RAID 6 of 6 × 8TB, 1 hot spare, 5 % reserve".
QString ArrayShownText(const Recorder& recorder);
// "1 of 4 checks failed", "All 4 checks passed"; empty without checks.
QString ChecksSummaryText(const SiteFigures& figures);

}  // namespace morvane
