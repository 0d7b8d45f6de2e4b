#pragma once

#include <string>
#include <string_view>

#include "planning/site.h"

// A site saved as one JSON object, read and written the same way by the estimator and the
// planner:
//   {"morvane_site": 1, "name": "...", "retention_days": 30, "units": "decimal", "groups": [...],
//    "recorders": [...]}
// Groups have the plan's fields (plus bitrate, audio and recorder); recorders have name, disk,
// disks, raid, hot_spares, reserve and max_mbps. units, "decimal" or "binary", is the unit choice
// the planner saved with the site; a site without it leaves the choice to its reader.
namespace morvane {

inline constexpr int kSiteFormatVersion = 1;
// The incoming bandwidth a recorder may be given: 100 Gbit/s, in kbit/s.
inline constexpr std::uint64_t kMaxRecorderKbps = 100'000'000;

// The site in a document's text; source names it in messages ("-" for standard input). Throws
// PlacedError at the fault's line and column, naming a refused value by its path, such as
// "groups[3].fps".
Site ParseSiteDocument(std::string_view content, const std::string& source);
// The same, read from a file ("-": standard input) no larger than a plan may be.
Site ReadSiteDocument(const std::string& path);

// The document for a site: keys in a fixed order, one group and one recorder a line, and a final
// newline, so that saved sites compare well line by line. Reading it gives the same site.
std::string SiteDocumentText(const Site& site);

}  // namespace morvane
