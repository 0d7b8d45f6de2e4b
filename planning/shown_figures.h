#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/exact_storage.h"
#include "planning/site.h"
#include "planning/site_figures.h"

// The figures as a planner shows them, the same in the desktop window, its report and the web
// page. Sizes are in decimal units of 1000 as disk labels count them (kB, MB, GB, TB), or binary
// units of 1024 labelled KiB, MiB, GiB, TiB, so one is never taken for the other; the figures are
// the estimator's to the digit. Words name a text of the planner's language files with what fills
// its "%1", "%2", ..., so each planner puts them in the user's language.
namespace morvane {

// A capacity from its exact bytes: "8.00 TB", "7.28 TiB".
std::string ShownCapacity(UInt128 bytes, UnitBase base);
// What recordings write, from whole kilobytes of 1024 bytes: "1.23 TB", "1.12 TiB".
std::string ShownStorageAmount(UInt128 kilobytes, UnitBase base);

// The planner text of key with args in its "%1", "%2", ...; with no key, args[0] as it is.
struct Words {
    std::string_view key;
    std::vector<std::string> args;

    bool operator==(const Words&) const = default;
};

// "65 d 22 h", "Nothing recorded" or "More than 100000 years".
Words RetentionWords(const RecorderFigures& figures);
// The same for the streams the site's headroom lifts.
Words WorstRetentionWords(const RecorderFigures& figures);
// "Short by 2 disks", "Within its limit of 200 Mbit/s".
Words CheckWords(const Site& site, const SiteFigures& figures, const SiteCheck& check);
// "4", or "4 (5 bays)" with hot spares; "More than 1000" when no array keeps the target.
Words DisksNeededWords(const Recorder& recorder, const RecorderTarget& target);
// "29.10 TB (27.65 TB for recordings)", or only the capacity when no reserve is kept.
Words CapacityWords(const RecorderFigures& figures, UnitBase units);
// "RAID 6 of 6 × 8TB", "1 hot spare", "5 % reserve": the parts, joined by ", " when shown.
std::vector<Words> ArrayWords(const Recorder& recorder);
// "1 of 4 checks failed", "All 4 checks passed"; none without checks.
std::optional<Words> ChecksSummaryWords(const SiteFigures& figures);

}  // namespace morvane
