#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include "core/catalogues.h"

namespace morvane {

// How a cell is edited: picked from a list, counted with a spin box, or typed.
struct CellEditor {
    enum class Kind { List, Number, Text };
    Kind kind = Kind::Text;
    QStringList labels;        // what a list shows
    QStringList values;        // the text each entry of the list sets
    NumericRange range{0, 0};  // a spin box's
    int current = 0;           // the list entry, or the number, the cell holds
};

// A table whose cells are fields set from text, as a site document writes them. A value the
// library refuses changes nothing and comes back as one complete line saying what is accepted.
class FieldTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // Sets an editable cell's field from the text, or tells valueRefused why it cannot.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) final;

    virtual CellEditor editorFor(const QModelIndex& index) const = 0;
    // Why text would be refused at index; empty when it would be taken.
    virtual QString refusal(const QModelIndex& index, const QString& text) const = 0;
    // Shows every heading and cell again, in the language now chosen.
    virtual void retranslate();

protected:
    // Sets the field of an editable cell as one undoable change: why text is refused, or nothing.
    virtual QString setField(const QModelIndex& index, const QString& text) = 0;

signals:
    // A value given to setData was refused, and nothing changed.
    void valueRefused(const QModelIndex& index, const QString& message);
};

}  // namespace morvane
