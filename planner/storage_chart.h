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

// Moves the bars of a chart CreateStorageChart made to the site's figures now, keeping its rows,
// legend and layout, which costs far less than a new chart. False, and nothing changed, when the
// rows, groups, unit or title differ: then the site needs a new chart.
bool UpdateStorageChart(QChart& chart, const Site& site, const SiteFigures& figures,
                        UnitBase units);

// Shows the site on a chart CreateStorageChart made, as a new chart would show it: its bars moved
// when that is all that changes, or else new rows, groups and title. The chart keeps its place in
// its view, so it is laid out when it is next shown, not also as a new chart handed to the view.
void ShowStorageChart(QChart& chart, const Site& site, const SiteFigures& figures, UnitBase units);

}  // namespace morvane
