#include "planner/row_number_header.h"

#include <QEvent>
#include <algorithm>

namespace morvane {
namespace {

// Numbers of as many digits differ a little in a font whose digits are not all as wide.
constexpr int kLastRowsMeasured = 10;

}  // namespace

RowNumberHeader::RowNumberHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {
    // As a table's own vertical header: a click on a number selects its row.
    setSectionsClickable(true);
    setHighlightSections(true);
}

QSize RowNumberHeader::sizeHint() const {
    const int rows = count();
    if (measured_ && measured_->rows == rows && measured_->font == font()) {
        return measured_->size;
    }
    QSize size(0, 0);
    if (rows > 0) {
        size = sectionSizeFromContents(0);
        for (int row = std::max(1, rows - kLastRowsMeasured); row < rows; ++row) {
            size = size.expandedTo(sectionSizeFromContents(row));
        }
    }
    measured_ = Measured{rows, font(), size};
    return size;
}

void RowNumberHeader::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange) {
        measured_.reset();
    }
    QHeaderView::changeEvent(event);
}

}  // namespace morvane
