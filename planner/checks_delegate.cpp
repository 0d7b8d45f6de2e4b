#include "planner/checks_delegate.h"

#include <QApplication>
#include <QPainter>

#include "planner/recorder_results_model.h"

namespace morvane {

void ChecksDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    // The option's text has its line breaks turned into line separators: the model's has not.
    const QStringList lines = index.data().toString().split(QLatin1Char('\n'));
    const QVariantList passed = index.data(RecorderResultsModel::CheckPassedRole).toList();
    // The cell's background, focus and selection as the style draws them, without its text.
    item.text.clear();
    QStyle* style = item.widget != nullptr ? item.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
    const int lineHeight = item.fontMetrics.lineSpacing();
    const int top = text.top() + (text.height() - lineHeight * static_cast<int>(lines.size())) / 2;
    const bool selected = item.state.testFlag(QStyle::State_Selected);
    painter->save();
    painter->setFont(item.font);
    for (qsizetype line = 0; line < lines.size(); ++line) {
        const bool failed = line < passed.size() && !passed[line].toBool();
        painter->setPen(
            failed ? RecorderResultsModel::failedColour()
                   : item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const QRect lineRect(text.left(), top + static_cast<int>(line) * lineHeight, text.width(),
                             lineHeight);
        painter->drawText(lineRect, Qt::AlignLeft | Qt::AlignVCenter,
                          item.fontMetrics.elidedText(lines[line], Qt::ElideRight, text.width()));
    }
    painter->restore();
}

}  // namespace morvane
