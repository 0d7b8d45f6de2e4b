#pragma once

#include <QImage>
#include <QSizeF>
#include <memory>

#include "core/exact_storage.h"
#include "planning/site.h"
#include "planning/site_figures.h"

class QTextDocument;

// The report's content as a rich-text document, to be laid out on pages by whoever prints it.
namespace morvane {

struct ReportChart {
    QImage image;
    QSizeF size;  // as laid out, in pixels of 1/96 inch
};

std::unique_ptr<QTextDocument> BuildReportDocument(const Site& site, const SiteFigures& figures,
                                                   UnitBase units, const ReportChart& chart);

}  // namespace morvane
