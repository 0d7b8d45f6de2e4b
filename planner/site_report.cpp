/*
 * Builds the customer's report and sends it to a printer, a PDF held in memory, a file or standard
 * output. LayOutReport is the path they share: it starts a painter, renders the chart as an image,
 * gathers the parts with the logo first, and has PrintPages draw them page by page with a footer.
 * PrintSiteReport gives it a printer on whatever page the caller set, while ReportPdf gives it a
 * PDF writer with the locale's page. ExportSiteReportPdf writes the finished bytes of ReportPdf.
 * Problems travel up as texts, empty meaning success, and each outer function wraps the reason in
 * its own message.
 */
#include "planner/site_report.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QtCharts/QChart>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "planner/asked_replacement.h"
#include "planner/planner_texts.h"
#include "planner/report_document.h"
#include "planner/report_logo.h"
#include "planner/report_pages.h"
#include "planner/result_texts.h"
#include "planner/storage_chart.h"

namespace morvane {
namespace {

// The chart's image at the device's resolution, up to this: sharp on paper without making the
// file large.
constexpr qreal kMostChartDpi = 300;
// On all four sides: A4, 210 by 297 mm, leaves 180 by 267 mm for the body and the footer.
constexpr qreal kPageMarginMillimetres = 15;

// The chart as wide as the text, its height growing with the recorders, on one page at most.
ReportChart RenderChart(const Site& site, const SiteFigures& figures, UnitBase units,
                        const QSizeF& body, qreal deviceDpi) {
    const qreal width = body.width();
    const qreal rows = static_cast<qreal>(std::max<std::size_t>(site.recorders.size(), 1) * 2);
    // In layout units. On a body 700 wide and 1000 high, one recorder gives max(315, 140 + 52) =
    // 315, ten give 660, and twenty would need 1180 but are held to 800.
    const qreal height = std::min(body.height() * 0.8, std::max(width * 0.45, 140 + rows * 26));
    QGraphicsScene scene;
    QChart* chart = CreateStorageChart(site, figures, units);
    chart->setBackgroundVisible(false);  // white paper rather than the screen's panel
    scene.addItem(chart);                // the scene owns it from here
    chart->setGeometry(0, 0, width, height);
    // Image pixels per layout unit. A 1200 dpi printer is treated as 300 dpi, while a coarser
    // device keeps its own resolution.
    const qreal scale = std::min(deviceDpi, kMostChartDpi) / kLayoutDpi;
    QImage image(QSize(qRound(width * scale), qRound(height * scale)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(image.rect()), QRectF(0, 0, width, height));
    // The size returned is in layout units, not pixels, so the resolution changes how sharp the
    // chart is but not how large it appears.
    return {image, QSizeF(width, height)};
}

// Lays the report out on device's pages, with the site and the page number under each.
void PrintPages(const std::vector<ReportPart>& parts, const QString& footer,
                QPagedPaintDevice& device, QPainter& painter) {
    QFont footerFont = WithoutLigatures(QGuiApplication::font());
    footerFont.setPointSize(7);
    // Measured for the device, so that the footer's height is in the same pixels as the page it is
    // taken from.
    const QFontMetricsF metrics(footerFont, &device);
    const qreal footerHeight = metrics.height() * 2;
    const QSizeF body(device.width(), device.height() - footerHeight);
    // All pages are laid out before the first is drawn, since each footer names the total.
    const ReportPages pages(parts, QGuiApplication::font(), device, body);
    for (int page = 0; page < pages.count(); ++page) {
        // The painter already stands on a first page; asking for a new one there would leave a
        // blank sheet in front.
        if (page > 0) {
            device.newPage();
        }
        // The clip keeps a page's parts out of the footer. It must be undone before the footer is
        // drawn, which lies wholly below the clipped area.
        painter.save();
        painter.setClipRect(QRectF(QPointF(0, 0), body));
        pages.draw(painter, page);
        painter.restore();
        painter.setFont(footerFont);
        painter.drawText(
            QRectF(0, body.height(), body.width(), footerHeight), Qt::AlignRight | Qt::AlignBottom,
            PlannerText("Planner.Report.Footer")
                .arg(footer, QString::number(page + 1), QString::number(pages.count())));
    }
}

// The installer's logo, when one is chosen and readable, at most this high and half the text's
// width wide.
constexpr qreal kLogoHeight = 0.7 * kLayoutDpi;

void PutLogoFirst(std::vector<ReportPart>& parts, qreal bodyWidth) {
    const QImage logo = LoadReportLogo(ReportLogoPath());
    if (logo.isNull()) {
        return;
    }
    // Fits the logo into the box with its proportions kept; a small logo is enlarged to fill it
    // too.
    QSizeF size = QSizeF(logo.size()).scaled(bodyWidth / 2, kLogoHeight, Qt::KeepAspectRatio);
    parts.insert(parts.begin(), ReportChart{logo, size});
}

QString LayOutReport(const Site& site, const SiteFigures& figures, UnitBase units,
                     QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return PlannerText("Planner.Report.CannotStart");
    }
    // Device pixels over dots per inch give the page in inches, which kLayoutDpi then turns into
    // the layout units RenderChart works in, whatever the device's resolution.
    const QSizeF inches(device.width() / qreal(device.logicalDpiX()),
                        device.height() / qreal(device.logicalDpiY()));
    const ReportChart chart =
        RenderChart(site, figures, units, QSizeF(inches.width(), inches.height()) * kLayoutDpi,
                    device.logicalDpiX());
    std::vector<ReportPart> parts = BuildReportContent(site, figures, units, chart);
    PutLogoFirst(parts, inches.width() * kLayoutDpi);
    PrintPages(parts, SiteTitle(site), device, painter);
    // Ending the painter completes the document, so ReportPdf has all its bytes once this function
    // returns.
    return painter.end() ? QString() : PlannerText("Planner.Report.CannotFinish");
}

// 0, or the error that kept the bytes from standard output.
int WriteToStandardOutput(const QByteArray& bytes) {
    const auto size = static_cast<std::size_t>(bytes.size());
    // Without the flush, bytes could wait in the stream's buffer and a full disk would go
    // unnoticed until after success was reported.
    if (std::fwrite(bytes.constData(), 1, size, stdout) != size || std::fflush(stdout) != 0) {
        return errno;
    }
    return 0;
}

}  // namespace

QPageSize ReportPageSize(const QLocale& locale) {
    // Only the US system gets Letter; a locale with UK imperial units gets A4.
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

void SetReportPageLayout(QPagedPaintDevice& device, const QLocale& locale) {
    device.setPageSize(ReportPageSize(locale));
    device.setPageMargins(QMarginsF(kPageMarginMillimetres, kPageMarginMillimetres,
                                    kPageMarginMillimetres, kPageMarginMillimetres),
                          QPageLayout::Millimeter);
}

QString PrintSiteReport(const Site& site, const SiteFigures& figures, UnitBase units,
                        QPrinter& printer) {
    const QString problem = LayOutReport(site, figures, units, printer);
    return problem.isEmpty() ? problem : PlannerText("Planner.Report.CannotPrint").arg(problem);
}

QString ReportPdf(const Site& site, const SiteFigures& figures, UnitBase units, QByteArray& pdf) {
    // Bytes left from an earlier report are dropped; the buffer then writes straight into the
    // caller's array, which must outlive this call.
    pdf.clear();
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(SiteTitle(site));
    writer.setCreator(QStringLiteral("Morvane " MORVANE_VERSION));
    SetReportPageLayout(writer, QLocale::system());
    return LayOutReport(site, figures, units, writer);
}

QString CannotWriteReport(const QString& path, const QString& reason) {
    return PlannerText("Planner.Report.CannotWrite").arg(QDir::toNativeSeparators(path), reason);
}

QString ExportSiteReportPdf(const Site& site, const SiteFigures& figures, UnitBase units,
                            const QString& path) {
    QByteArray pdf;
    // The whole document is made in memory first, so a failed layout never touches the file or
    // standard output.
    if (const QString problem = ReportPdf(site, figures, units, pdf); !problem.isEmpty()) {
        return CannotWriteReport(path, problem);
    }
    if (path == QStringLiteral("-")) {
        const int error = WriteToStandardOutput(pdf);
        return error == 0 ? QString() : CannotWriteReport(path, ReasonText(std::strerror(error)));
    }
    const Replacement written =
        ReplaceFile(QFile::encodeName(path).toStdString(),
                    {pdf.constData(), static_cast<std::size_t>(pdf.size())});
    return written.outcome == Replacement::Outcome::Replaced
               ? QString()
               : CannotWriteReport(path, ReasonText(written.reason));
}

}  // namespace morvane
