#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "planning/plan_figures.h"
#include "planning/report_field.h"

// The named values behind a report, in the order JSON and CSV give them; the names are the JSON
// members and the CSV columns.
namespace morvane {

// The selection as understood, with its duration and schedule.
std::vector<ReportField> SelectionFields(const CameraGroup& group);
// A group's storage and streams: the figure, its unit base, the cameras, totals and rates.
std::vector<ReportField> GroupFields(const GroupFigures& group, UnitBase base);
// The same for all groups together, without the per-camera figures.
std::vector<ReportField> TotalFields(const TotalFigures& total, UnitBase base);
// The disks: their size and count, the level, the usable capacity, and either the retention
// (null past its limit) or the share used and whether it fits.
std::vector<ReportField> DiskFields(const DiskRequest& disk, const DiskFigures& figures);

}  // namespace morvane
