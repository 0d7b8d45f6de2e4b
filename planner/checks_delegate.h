#pragma once

#include <QStyledItemDelegate>

namespace morvane {

// Draws a recorder's checks a line each, a failed one in the failed colour and a passed one as
// any text, so that one failed check never makes the others look failed too.
class ChecksDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

}  // namespace morvane
