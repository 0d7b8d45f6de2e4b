#pragma once

#include <QStyledItemDelegate>

namespace morvane {

// The editors of a field table's cells: a list for a choice, a spin box for a count, a line for
// typed text. A value the library refuses keeps its editor open with what the person typed, the
// reason shown beside it, so that it can be corrected or dropped with Escape.
class FieldDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

signals:
    // An editor's value was refused and the editor stays open.
    void refused(const QString& message);

protected:
    // A cell shows the start of a long text: measuring and drawing a name of millions of
    // characters whole would take the toolkit gigabytes.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    bool refusedAtEditor(QWidget* editor);
};

}  // namespace morvane
