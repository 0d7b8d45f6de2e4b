/*
 * Breaks a report into pages and paints them in two passes. The constructor measures the parts in
 * order and moves y_ down the page, while place() appends each line, row or chart to placed_ and
 * opens a new page when needed; pageStarts_ marks where each page begins in that list. draw()
 * changes none of this: it lays the text out again with the same fonts, device and widths, so what
 * it paints matches the heights recorded. parts_ and device_ are references, so the caller's
 * objects must outlive this one.
 */
#include "planner/report_pages.h"

#include <QColor>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <variant>

namespace morvane {
namespace {

// The lengths are multiplied by pixel_ where they are used: on a 1200 dpi device pixel_ is 12.5,
// so a padding of 2 becomes 25 device pixels. kTablePoints is a font size and goes to fontOf()
// unscaled.
constexpr qreal kCellPadding = 2;
constexpr qreal kTableBorder = 0.5;
constexpr qreal kTableTopMargin = 4;
constexpr int kTablePoints = 8;
constexpr QRgb kHeaderShade = qRgb(0xe8, 0xe8, 0xe8);

QStringList Titles(const ReportTable& table) {
    QStringList titles;
    for (const ReportColumn& column : table.columns) {
        titles << column.title;
    }
    return titles;
}

}  // namespace

QFont WithoutLigatures(QFont font) {
    // Spacing letters, even by none, turns the fonts' ligatures off where a script can do
    // without them.
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    return font;
}

ReportPages::ReportPages(const std::vector<ReportPart>& parts, const QFont& font,
                         QPaintDevice& device, QSizeF body)
    : parts_(parts),
      font_(WithoutLigatures(font)),
      device_(device),
      body_(body),
      pixel_(device.logicalDpiY() / kLayoutDpi) {
    // A page is opened before anything is placed, so that place() has one to record. A report
    // without parts therefore still counts one page.
    startPage();
    for (std::size_t part = 0; part < parts_.size(); ++part) {
        std::visit(
            [&](const auto& content) {
                using Content = std::decay_t<decltype(content)>;
                if constexpr (std::is_same_v<Content, ReportParagraph>) {
                    placeParagraph(part, content, part == 0);
                } else if constexpr (std::is_same_v<Content, ReportTable>) {
                    placeTable(part, content);
                } else {
                    placeChart(part, content);
                }
            },
            parts_[part]);
    }
}

void ReportPages::startPage() {
    pageStarts_.push_back(placed_.size());
    ++pageCount_;
    y_ = 0;
}

void ReportPages::place(std::size_t part, std::size_t item, qreal height) {
    // At the top of a page anything is accepted, even when taller than the body, since a new page
    // would give it no more room.
    if (y_ + height > body_.height() && y_ > 0) {
        startPage();
        // A table goes on with its margin and border, under its header again.
        if (openTable_ != nullptr) {
            y_ = (kTableTopMargin + 2 * kTableBorder) * pixel_;
            if (openTable_->header && item != kHeaderRow) {
                place(openTablePart_, kHeaderRow,
                      rowHeight(*openTable_, Titles(*openTable_), true));
            }
        }
    }
    placed_.push_back({part, item, pageCount_ - 1, y_, height});
    y_ += height;
}

void ReportPages::placeParagraph(std::size_t part, const ReportParagraph& paragraph, bool first) {
    if (paragraph.startsPage && y_ > 0) {
        startPage();
    }
    // The report's first line stands at the top of its page.
    if (!first) {
        // The margin just moves y_: if the first line then no longer fits, startPage() sets y_
        // back to 0 and the margin is dropped.
        y_ += paragraph.topMargin * pixel_;
    }
    QTextLayout layout(QString(), fontOf(paragraph.points, paragraph.bold), &device_);
    layOut(layout, paragraph.text, body_.width(), false);
    for (int line = 0; line < layout.lineCount(); ++line) {
        place(part, static_cast<std::size_t>(line), layout.lineAt(line).height());
    }
}

void ReportPages::placeTable(std::size_t part, const ReportTable& table) {
    y_ += (kTableTopMargin + kTableBorder) * pixel_;
    if (table.header) {
        place(part, kHeaderRow, rowHeight(table, Titles(table), true));
    }
    openTable_ = &table;
    openTablePart_ = part;
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        place(part, row, rowHeight(table, table.rows[row], false));
    }
    // Cleared before the next part, or a page break in a later paragraph would repeat this table's
    // header there.
    openTable_ = nullptr;
    y_ += kTableBorder * pixel_;
}

void ReportPages::placeChart(std::size_t part, const ReportChart& chart) {
    place(part, 0, chart.size.height() * pixel_);
}

// With a body 701 device pixels wide and pixel_ at 1, 700 remain inside the borders, and a column
// of 10 percent gets 70.
qreal ReportPages::columnWidth(const ReportColumn& column) const {
    return (body_.width() - 2 * kTableBorder * pixel_) * column.percent / 100;
}

QFont ReportPages::fontOf(qreal points, bool bold) const {
    QFont font = font_;
    font.setPointSizeF(points);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

qreal ReportPages::layOut(QTextLayout& layout, const QString& text, qreal width,
                          bool alignRight) const {
    // A cell's lines are separate lines of the same paragraph.
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout.setText(lines);
    QTextOption option(alignRight ? Qt::AlignRight : Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width is set first because it decides how much text the line takes, and so its
        // height and where the next line starts.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

qreal ReportPages::rowHeight(const ReportTable& table, const QStringList& cells,
                             bool header) const {
    const QFont font = fontOf(kTablePoints, header);
    qreal tallest = 0;
    for (qsizetype column = 0; column < cells.size(); ++column) {
        // Cells are matched to columns by position, so a row may have fewer cells than the table
        // has columns, but not more.
        const ReportColumn& shape = table.columns[static_cast<std::size_t>(column)];
        QTextLayout layout(QString(), font, &device_);
        tallest = std::max(
            tallest, layOut(layout, cells[column], columnWidth(shape) - 2 * kCellPadding * pixel_,
                            shape.alignRight));
    }
    return tallest + 2 * kCellPadding * pixel_;
}

void ReportPages::drawRow(QPainter& painter, const ReportTable& table, const QStringList& cells,
                          bool header, qreal top, qreal height) const {
    if (header) {
        painter.fillRect(QRectF(0, top, body_.width(), height), QColor(kHeaderShade));
    }
    const QFont font = fontOf(kTablePoints, header);
    qreal left = kTableBorder * pixel_;
    for (qsizetype column = 0; column < cells.size(); ++column) {
        const ReportColumn& shape = table.columns[static_cast<std::size_t>(column)];
        const qreal width = columnWidth(shape);
        QTextLayout layout(QString(), font, &device_);
        // The font and width must stay those of rowHeight(), or the text could wrap into more
        // lines than the recorded height holds.
        layOut(layout, cells[column], width - 2 * kCellPadding * pixel_, shape.alignRight);
        layout.draw(&painter, QPointF(left + kCellPadding * pixel_, top + kCellPadding * pixel_));
        left += width;
    }
}

void ReportPages::drawParagraphLines(QPainter& painter, const ReportParagraph& paragraph,
                                     const Placed* first, const Placed* last) const {
    const QFont font = fontOf(paragraph.points, paragraph.bold);
    QTextLayout layout(QString(), font, &device_);
    layOut(layout, paragraph.text, body_.width(), false);
    for (const Placed* placed = first; placed != last; ++placed) {
        const QTextLine line = layout.lineAt(static_cast<int>(placed->item));
        // Drawing adds the line's own y to the position given, so it is taken off first: a line at
        // 45 in the layout that starts a page at 0 is given -45 and lands at 0.
        line.draw(&painter, QPointF(0, placed->top - line.y()));
    }
}

void ReportPages::draw(QPainter& painter, int page) const {
    // page must be from 0 to count() - 1. With pageStarts_ of 0, 40 and 75 and 90 items placed,
    // page 1 draws items 40 to 74 and page 2 draws 75 to 89.
    const std::size_t end =
        page + 1 < pageCount_ ? pageStarts_[static_cast<std::size_t>(page) + 1] : placed_.size();
    for (std::size_t index = pageStarts_[static_cast<std::size_t>(page)]; index < end;) {
        const Placed& placed = placed_[index];
        const ReportPart& part = parts_[placed.part];
        if (const auto* paragraph = std::get_if<ReportParagraph>(&part)) {
            std::size_t last = index + 1;
            // A paragraph's lines on this page are gathered into one run, so its text is laid out
            // once for the page and not once a line.
            while (last < end && placed_[last].part == placed.part) {
                ++last;
            }
            drawParagraphLines(painter, *paragraph, &placed_[index], placed_.data() + last);
            index = last;
            continue;
        }
        if (const auto* table = std::get_if<ReportTable>(&part)) {
            const bool header = placed.item == kHeaderRow;
            drawRow(painter, *table, header ? Titles(*table) : table->rows[placed.item], header,
                    placed.top, placed.height);
        } else {
            const auto& chart = std::get<ReportChart>(part);
            painter.drawImage(QRectF(0, placed.top, chart.size.width() * pixel_, placed.height),
                              chart.image);
        }
        ++index;
    }
}

}  // namespace morvane
