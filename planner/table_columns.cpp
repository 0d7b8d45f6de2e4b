#include "planner/table_columns.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableView>
#include <algorithm>

namespace morvane {

namespace {

// Thousands of pasted rows would hold the paste up while each is measured.
constexpr int kRowsMeasured = 40;

}  // namespace

void WidenColumns(QTableView& table, int firstRow, int lastRow) {
    const QAbstractItemModel* model = table.model();
    for (int row = firstRow; row <= std::min(lastRow, firstRow + kRowsMeasured - 1); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const int width = table.sizeHintForIndex(model->index(row, column)).width();
            if (width > table.columnWidth(column)) {
                table.setColumnWidth(column, width);
            }
        }
    }
}

void FitColumns(QTableView& table) {
    {
        // Told of each column's new width, the view would lay out and repaint from a timer,
        // after the new rows had been painted once already.
        const QSignalBlocker quiet(table.horizontalHeader());
        table.resizeColumnsToContents();
    }
    table.doItemsLayout();
}

void WidenHeadings(QTableView& table, int firstColumn, int lastColumn) {
    QHeaderView* header = table.horizontalHeader();
    for (int column = firstColumn; column <= lastColumn; ++column) {
        header->resizeSection(
            column, std::max(header->sectionSize(column), header->sectionSizeHint(column)));
    }
    // The header repaints a changed heading where it would be unscrolled, so scrolled sideways
    // it kept showing the old one.
    header->viewport()->update();
}

}  // namespace morvane
