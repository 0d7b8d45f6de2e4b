// The floor of the site report: the groups table's rows of a site drawn with QPainter onto a
// QPdfWriter, plainly. Each row is measured with the font's metrics, wrapped in its column, and
// drawn cell by cell; a row that does not fit starts a page under the header again.
//   morvane-report-floor SITE OUT.pdf
#include <QApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "planner/report_document.h"
#include "planning/site_document.h"

namespace {

constexpr int kFlags = Qt::TextWordWrap | Qt::AlignTop;

// Measures and draws rows in the writer's units, with the same Width, Flags and padding in both,
// so that the height Height gives is the one Draw needs. It holds references, so the report's
// parts and the writer must outlive it.
struct Table {
    const morvane::ReportTable& rows;
    QPdfWriter& writer;
    qreal padding;

    int Flags(std::size_t column) const {
        return kFlags | (rows.columns[column].alignRight ? Qt::AlignRight : Qt::AlignLeft);
    }
    qreal Width(std::size_t column) const {
        return writer.width() * rows.columns[column].percent / 100;
    }
    qreal Height(const QStringList& cells, const QFont& cellFont) const {
        // Metrics taken for the writer, not the screen, give heights in the units that Draw uses.
        const QFontMetricsF metrics(cellFont, &writer);
        qreal tallest = 0;
        for (qsizetype column = 0; column < cells.size(); ++column) {
            const auto index = static_cast<std::size_t>(column);
            // The width is the one Draw uses, so text wraps as it will on the page; the height is
            // large enough not to limit the result.
            const QRectF box(0, 0, Width(index) - 2 * padding, 1e9);
            tallest =
                std::max(tallest, metrics.boundingRect(box, Flags(index), cells[column]).height());
        }
        return tallest + 2 * padding;
    }
    // The caller sets the painter's font, which must be the one the height was measured with.
    void Draw(QPainter& painter, const QStringList& cells, qreal top, qreal height) const {
        qreal left = 0;
        for (qsizetype column = 0; column < cells.size(); ++column) {
            const auto index = static_cast<std::size_t>(column);
            painter.drawText(QRectF(left + padding, top + padding, Width(index) - 2 * padding,
                                    height - 2 * padding),
                             Flags(index), cells[column]);
            left += Width(index);
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: morvane-report-floor SITE OUT.pdf\n", stderr);
        return 2;
    }
    QApplication application(argc, argv);
    const morvane::Site site = morvane::ReadSiteDocument(argv[1]);
    const morvane::SiteFigures figures =
        morvane::ComputeSiteFigures(site, morvane::UnitBase::Decimal);
    const std::vector<morvane::ReportPart> parts =
        morvane::BuildReportContent(site, figures, morvane::UnitBase::Decimal, {});
    const auto groups = std::ranges::find_if(parts, [](const morvane::ReportPart& part) {
        return std::holds_alternative<morvane::ReportTable>(part);
    });
    const auto& rows = std::get<morvane::ReportTable>(*groups);

    QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
    // The page is set up before the painter begins, so that the first page and the widths and
    // heights used below follow it.
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QPainter painter(&writer);
    QFont font = QApplication::font();
    font.setPointSize(8);
    QFont bold = font;
    bold.setBold(true);
    // Two pixels at 96 dots an inch, scaled to the writer: at 1200 dots an inch this is 25 units.
    const Table table{rows, writer, 2 * writer.logicalDpiY() / 96.0};
    QStringList header;
    for (const morvane::ReportColumn& column : rows.columns) {
        header << column.title;
    }
    const qreal headerHeight = table.Height(header, bold);
    qreal y = 0;
    // Draws at the current y and moves it below the header, leaving the plain font set for the
    // rows that follow.
    const auto drawHeader = [&] {
        painter.setFont(bold);
        table.Draw(painter, header, y, headerHeight);
        painter.setFont(font);
        y += headerHeight;
    };
    drawHeader();
    for (const QStringList& row : rows.rows) {
        const qreal height = table.Height(row, font);
        // A row that ends exactly at the bottom still fits. y goes back to 0 before the header,
        // because drawHeader draws at y.
        if (y + height > writer.height()) {
            writer.newPage();
            y = 0;
            drawHeader();
        }
        table.Draw(painter, row, y, height);
        y += height;
    }
    // Ending the painter finishes the PDF, and its result becomes the exit status.
    return painter.end() ? 0 : 1;
}
