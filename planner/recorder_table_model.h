#pragma once

#include <QStringList>

#include "planner/field_table_model.h"
#include "planning/recorder_fields.h"

namespace morvane {

class SiteSession;

// The site's recorders, a row each, a column per recorder field; edits take the text a site
// document gives, each one undo step.
class RecorderTableModel : public FieldTableModel {
    Q_OBJECT

public:
    explicit RecorderTableModel(SiteSession* session);

    static int columnOf(RecorderField field);
    static RecorderField fieldAt(int column);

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

    // "RAID 5", or what no level means.
    static QString RaidLabel(RaidLevel level);

protected:
    QString setField(const QModelIndex& index, const QString& text) override;

private:
    // Tells the views what the session announces.
    void followSession();
    void recorderChanged(int row);

    QString shownText(int row, RecorderField field) const;
    static QString DocumentText(const QModelIndex& index, const QString& text);

    SiteSession* session_;
    QStringList headers_;
};

}  // namespace morvane
