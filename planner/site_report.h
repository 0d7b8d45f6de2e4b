#pragma once

#include <QString>

#include "core/exact_storage.h"
#include "planning/site.h"
#include "planning/site_figures.h"

class QPrinter;

// The report a customer is handed: the site's name and date, the program's version, the
// assumptions, the groups, the recorders with their checks, the chart and the totals, paged with
// the table header repeated on the page size of the system's locale.
namespace morvane {

// Lays the report out on printer, which may be a PDF writer.
void PrintSiteReport(const Site& site, const SiteFigures& figures, UnitBase units,
                     QPrinter& printer);

// Writes the report as a PDF file at path, without a display. Returns an empty text on success,
// else a one-line message naming the file and the reason.
QString ExportSiteReportPdf(const Site& site, const SiteFigures& figures, UnitBase units,
                            const QString& path);

}  // namespace morvane
