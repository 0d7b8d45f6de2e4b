#include "planner/field_table_model.h"

namespace morvane {

bool FieldTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid) ||
        !flags(index).testFlag(Qt::ItemIsEditable)) {
        return false;
    }
    const QString refused = setField(index, value.toString());
    if (!refused.isEmpty()) {
        emit valueRefused(index, refused);
        return false;
    }
    return true;
}

void FieldTableModel::retranslate() {
    const int columns = columnCount();
    emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
    if (rowCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columns - 1));
    }
}

}  // namespace morvane
