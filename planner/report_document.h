#pragma once

#include <QImage>
#include <QSizeF>
#include <QStringList>
#include <variant>
#include <vector>

#include "core/exact_storage.h"
#include "planning/site.h"
#include "planning/site_figures.h"

// The report's content in the order it is read: paragraphs, tables and the chart, to be laid out
// on pages by whoever prints it (report_pages.h). Lengths are pixels of 1/96 inch.
namespace morvane {

struct ReportChart {
    QImage image;
    QSizeF size;  // as laid out
};

struct ReportParagraph {
    QString text;
    qreal points = 9;
    bool bold = false;
    qreal topMargin = 0;
    bool startsPage = false;
};

struct ReportColumn {
    QString title;
    bool alignRight = false;
    qreal percent = 10;  // of the page's width
};

// Rows of cells under a header row, which every page the table reaches repeats.
struct ReportTable {
    std::vector<ReportColumn> columns;
    bool header = true;
    std::vector<QStringList> rows;
};

using ReportPart = std::variant<ReportParagraph, ReportTable, ReportChart>;

std::vector<ReportPart> BuildReportContent(const Site& site, const SiteFigures& figures,
                                           UnitBase units, const ReportChart& chart);

}  // namespace morvane
