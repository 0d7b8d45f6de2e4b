#pragma once

#include <QStringList>
#include <optional>
#include <string>

#include "planner/field_table_model.h"
#include "planning/group_fields.h"

namespace morvane {

class SiteSession;

// The site's camera groups, a row each: a column per group field, then what each row streams and
// stores, read only. Cells show what a person reads (list labels, quality names in the user's
// language); edits take the text a site document gives, each one undo step.
class GroupTableModel : public FieldTableModel {
    Q_OBJECT

public:
    enum ResultColumn {
        CameraRateColumn = static_cast<int>(kGroupFieldCount),
        GroupRateColumn,
        TargetStorageColumn,
        ColumnCount
    };

    explicit GroupTableModel(SiteSession* session);

    static int columnOf(GroupField field);
    // None for a result column.
    static std::optional<GroupField> fieldAt(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = {}) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

    CellEditor editorFor(const QModelIndex& index) const override;
    QString refusal(const QModelIndex& index, const QString& text) const override;
    void retranslate() override;

protected:
    QString setField(const QModelIndex& index, const QString& text) override;

private:
    // Tells the views what the session announces.
    void followSession();
    void fieldsChanged(int firstRow, int lastRow, int firstColumn);
    void resultsChanged(int firstColumn);

    static QVariant unusedData(int role);
    static QString DocumentText(const QModelIndex& index, const QString& text);
    QString shownText(int row, GroupField field) const;
    QString resultText(int row, int column) const;
    QString accessibleText(const QModelIndex& index) const;
    CellEditor recorderEditor(const std::string& current) const;
    CellEditor streamOfEditor(int row) const;

    SiteSession* session_;
    // Lookups read the language file: kept until another language is chosen.
    QStringList headers_;
    QStringList qualityNames_;
};

}  // namespace morvane
