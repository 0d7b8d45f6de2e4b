#pragma once

#include "core/exact_storage.h"
#include "planning/site.h"
#include "planning/site_figures.h"

class QChart;

// Where the storage goes: each recorder's capacity beside what its groups need for the target,
// the groups stacked, so the recorder that is short stands out.
namespace morvane {

// A new chart of the site; the caller owns it (a QChartView takes it over).
QChart* CreateStorageChart(const Site& site, const SiteFigures& figures, UnitBase units);

}  // namespace morvane
