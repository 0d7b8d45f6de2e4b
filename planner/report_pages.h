#pragma once

#include <QFont>
#include <QSizeF>
#include <cstddef>
#include <vector>

#include "planner/report_document.h"

class QPaintDevice;
class QPainter;
class QTextLayout;

namespace morvane {

// The report's lengths are pixels of 1/96 inch, which its layout scales to the device.
inline constexpr qreal kLayoutDpi = 96;

// font without ligatures: one glyph for "ffi" would read back as another character when the
// report's text is copied or searched. Kerning stays.
QFont WithoutLigatures(QFont font);

// The report's parts placed on pages of body's size (in the device's pixels): each row and line
// measured once with the device's fonts, so that the pages are counted before the first is drawn,
// and a page is drawn from its own rows alone. A table repeats its header on every page it
// reaches; a row or a line that does not fit on a page starts the next one.
class ReportPages {
public:
    ReportPages(const std::vector<ReportPart>& parts, const QFont& font, QPaintDevice& device,
                QSizeF body);

    int count() const { return pageCount_; }
    // Draws page (from 0) with its top at the painter's origin.
    void draw(QPainter& painter, int page) const;

private:
    // One line of a paragraph, one row of a table (kHeaderRow for its header), or the chart.
    struct Placed {
        std::size_t part;
        std::size_t item;
        int page;
        qreal top;
        qreal height;
    };
    static constexpr std::size_t kHeaderRow = static_cast<std::size_t>(-1);

    void placeParagraph(std::size_t part, const ReportParagraph& paragraph, bool first);
    void placeTable(std::size_t part, const ReportTable& table);
    void placeChart(std::size_t part, const ReportChart& chart);
    // Puts something of height on the page, or at the top of the next when it does not fit.
    void place(std::size_t part, std::size_t item, qreal height);
    void startPage();

    QFont fontOf(qreal points, bool bold) const;
    // Of the width inside the table's border.
    qreal columnWidth(const ReportColumn& column) const;
    // Lays text out in width as a paragraph or a cell does; returns its height.
    // layout has the font and the device.
    qreal layOut(QTextLayout& layout, const QString& text, qreal width, bool alignRight) const;
    qreal rowHeight(const ReportTable& table, const QStringList& cells, bool header) const;
    void drawRow(QPainter& painter, const ReportTable& table, const QStringList& cells, bool header,
                 qreal top, qreal height) const;
    void drawParagraphLines(QPainter& painter, const ReportParagraph& paragraph,
                            const Placed* first, const Placed* last) const;

    const std::vector<ReportPart>& parts_;
    QFont font_;
    QPaintDevice& device_;
    QSizeF body_;
    qreal pixel_;  // one pixel of 1/96 inch, in the device's pixels
    std::vector<Placed> placed_;
    std::vector<std::size_t> pageStarts_;  // the first of placed_ on each page
    int pageCount_ = 0;
    qreal y_ = 0;
    const ReportTable* openTable_ = nullptr;  // the table whose rows are being placed
    std::size_t openTablePart_ = 0;
};

}  // namespace morvane
