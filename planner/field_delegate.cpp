#include "planner/field_delegate.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QSpinBox>
#include <QToolTip>

#include "planner/field_table_model.h"
#include "planner/shown_text.h"

namespace morvane {
namespace {

// The event filter is handed a widget without an index, so each editor carries its cell under this
// property.
constexpr char kCellProperty[] = "morvaneCell";

// Gives null for an invalid index as well as for another kind of model, so callers need one test
// for both.
const FieldTableModel* FieldModel(const QModelIndex& index) {
    return qobject_cast<const FieldTableModel*>(index.model());
}

// The persistent index follows its cell when rows move, and turns invalid when the row is removed;
// FieldModel then gives null.
QModelIndex CellOf(const QWidget* editor) {
    return editor->property(kCellProperty).value<QPersistentModelIndex>();
}

// The text the editor's value is set from, as a site document writes it.
QString EditorText(QWidget* editor) {
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        // The entry's data is what gets set; the label shown may differ from it, as with a
        // translated name set by its position.
        return list->currentData().toString();
    }
    if (auto* number = qobject_cast<QSpinBox*>(editor)) {
        // Digits just typed may not be in value() yet; this makes the spin box take them in first.
        number->interpretText();
        return QString::number(number->value());
    }
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        return line->text();
    }
    return {};
}

// Leaving the editor by other means, such as a click elsewhere, is not caught here; the value then
// meets the check in the model's setData.
bool CommitsEdit(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    switch (static_cast<const QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return true;
        default:
            return false;
    }
}

// The cast is unchecked, so the caller must already know this is a key event. The keypad flag is
// masked out so that the keypad's Delete counts too, while Ctrl+Delete does not.
bool IsEditingKey(const QEvent* event) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    return plain && (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Insert ||
                     key->key() == Qt::Key_Backspace);
}

}  // namespace

QWidget* FieldDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    const FieldTableModel* model = FieldModel(index);
    if (model == nullptr) {
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    const CellEditor cell = model->editorFor(index);
    QWidget* editor = nullptr;
    switch (cell.kind) {
        case CellEditor::Kind::List: {
            auto* list = new QComboBox(parent);
            for (qsizetype i = 0; i < cell.labels.size(); ++i) {
                list->addItem(Shortened(cell.labels[i]), cell.values.value(i));
            }
            editor = list;
            break;
        }
        case CellEditor::Kind::Number: {
            auto* number = new QSpinBox(parent);
            number->setRange(cell.range.first, cell.range.last);
            editor = number;
            break;
        }
        case CellEditor::Kind::Text:
            editor = new QLineEdit(parent);
            break;
    }
    editor->setObjectName(QStringLiteral("cellEditor"));
    editor->setAccessibleName(
        model->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString());
    editor->setProperty(kCellProperty, QVariant::fromValue(QPersistentModelIndex(index)));
    return editor;
}

void FieldDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const FieldTableModel* model = FieldModel(index);
    if (model == nullptr) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    // A refused editor keeps what the person typed until they change it or leave.
    if (!editor->toolTip().isEmpty()) {
        return;
    }
    const CellEditor cell = model->editorFor(index);
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        list->setCurrentIndex(cell.current);
    } else if (auto* number = qobject_cast<QSpinBox*>(editor)) {
        number->setValue(cell.current);
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        // CellEditor carries no text, so a line is filled from the edit role.
        line->setText(index.data(Qt::EditRole).toString());
    }
}

void FieldDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                 const QModelIndex& index) const {
    if (FieldModel(index) == nullptr) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // The result is not needed here: a refusal is reported by the model's valueRefused signal.
    model->setData(index, EditorText(editor), Qt::EditRole);
}

bool FieldDelegate::refusedAtEditor(QWidget* editor) {
    const QModelIndex cell = CellOf(editor);
    const FieldTableModel* model = FieldModel(cell);
    if (model == nullptr) {
        return false;
    }
    const QString message = model->refusal(cell, EditorText(editor));
    // The message quotes what was typed, which a tool tip would read as markup.
    editor->setToolTip(ToolTipText(message));
    editor->setAccessibleDescription(message);
    if (message.isEmpty()) {
        return false;
    }
    QToolTip::showText(editor->mapToGlobal(QPoint(0, editor->height())), editor->toolTip(), editor);
    emit refused(message);
    return true;
}

void FieldDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = Shortened(option->text);
}

bool FieldDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    // Keys that edit text stay with an open editor, even a list, rather than deleting or adding
    // the table's rows.
    if (event->type() == QEvent::ShortcutOverride && IsEditingKey(event)) {
        event->accept();
        return true;
    }
    if (editor != nullptr && CommitsEdit(event) && refusedAtEditor(editor)) {
        return true;
    }
    // A list's entry is replaced whole by what is typed next, as selecting all would have it:
    // the key must not reach the table, which would select its cells and leave the list.
    if (qobject_cast<QComboBox*>(editor) != nullptr && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::SelectAll)) {
        return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

}  // namespace morvane
