#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "planning/plan_figures.h"
#include "planning/report_field.h"

// The named values behind a report, in the order JSON and CSV give them; the names are the JSON
// members and the CSV columns.
namespace morvane {

// Each appends its fields to fields.

// What the fields of every group of a plan share, worked out once: whether they show their own
// streams, and the duration's fields, as every group records for the plan's duration.
struct SharedGroupFields {
    bool withStreams = false;
    std::vector<ReportField> duration;
};
SharedGroupFields SharedGroupFieldsOf(const PlanEstimate& estimate, const EstimateFigures& figures);

// The selection as understood, with its duration and schedule, and with its own streams when
// the plan shows them.
void SelectionFields(const CameraGroup& group, const SharedGroupFields& shared,
                     std::vector<ReportField>& fields);
// A group's storage and streams: the figure, its unit base, the cameras, totals and rates. The
// table's rate (kilobits_per_second) is null for a group with its own bit rate or audio.
void GroupFields(const GroupFigures& group, UnitBase base, std::vector<ReportField>& fields);
// The same for all groups together, without the per-camera figures.
void TotalFields(const TotalFigures& total, UnitBase base, std::vector<ReportField>& fields);
// The disks: their size and count, the level, the usable capacity, and either the retention
// (null past its limit) or the share used and whether it fits.
void DiskFields(const DiskRequest& disk, const DiskFigures& figures,
                std::vector<ReportField>& fields);

}  // namespace morvane
