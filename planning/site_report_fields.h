#pragma once

#include <string_view>
#include <vector>

#include "planning/report_field.h"
#include "planning/site.h"
#include "planning/site_figures.h"

// The named values of a site's reports, shared by JSON and CSV.
namespace morvane {

// Each appends its fields to fields.

// A group: its name, recorder, cameras and streams, and with a target what it writes over it.
void SiteGroupFields(const Site& site, std::size_t group, const SiteFigures& figures, UnitBase base,
                     std::vector<ReportField>& fields);
// The selection as understood, with the schedule and the measured rate and audio.
void SiteSelectionFields(const CameraGroup& group, std::vector<ReportField>& fields);
// A recorder: its cameras and bandwidth against its limit, its disks and capacity, its
// retention, and with a target what its groups need, whether it keeps it and the disks needed.
void RecorderFields(const Recorder& recorder, const RecorderFigures& figures,
                    std::vector<ReportField>& fields);
// The whole site: cameras, bandwidth, capacity, and with a target what every group writes.
void SiteTotalFields(const SiteFigures& figures, UnitBase base, std::vector<ReportField>& fields);

// "retention_kept" or "bandwidth_within_limit".
std::string_view CheckName(SiteCheckKind kind);

}  // namespace morvane
