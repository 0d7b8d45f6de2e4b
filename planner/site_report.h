#pragma once

#include <QLocale>
#include <QPageSize>
#include <QString>

#include "core/exact_storage.h"
#include "planning/site.h"
#include "planning/site_figures.h"

class QByteArray;
class QPagedPaintDevice;
class QPrinter;

// The report a customer is handed: the site's name and date, the program's version, the
// assumptions, the groups, the recorders with their checks, the chart and the totals, paged with
// the table header repeated on the page size of the system's locale.
namespace morvane {

// Letter where the locale measures in US units, else A4.
QPageSize ReportPageSize(const QLocale& locale = QLocale::system());
// The locale's page size and the report's margins; set on a printer before offering the print
// dialog, so that the person starts from them.
void SetReportPageLayout(QPagedPaintDevice& device, const QLocale& locale = QLocale::system());

// Lays the report out on printer, which may be a PDF writer, on the page it is set to. Returns an
// empty text on success, else a one-line message saying why nothing was printed.
QString PrintSiteReport(const Site& site, const SiteFigures& figures, UnitBase units,
                        QPrinter& printer);

// Lays the report out as a PDF document into pdf. Returns an empty text on success, else why
// it could not be laid out.
QString ReportPdf(const Site& site, const SiteFigures& figures, UnitBase units, QByteArray& pdf);

// "Cannot write the report to PATH: REASON", in the person's language.
QString CannotWriteReport(const QString& path, const QString& reason);

// Writes the report as a PDF file at path, "-" meaning standard output, without a display. The
// file is replaced as the site's files are (see ReplaceFile); a read-only one is refused. Returns
// an empty text on success, else a one-line message naming the file and the reason; the file is
// then left as it was.
QString ExportSiteReportPdf(const Site& site, const SiteFigures& figures, UnitBase units,
                            const QString& path);

}  // namespace morvane
