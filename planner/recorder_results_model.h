#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/exact_storage.h"
#include "planning/site.h"
#include "planning/site_figures.h"

namespace morvane {

// The results of each recorder, one row each, as read-only texts worked out once per change.
class RecorderResultsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The checks beside the name, where a short recorder is seen without scrolling.
    enum Column { Name, Checks, Cameras, Incoming, Capacity, Retention, Needed, DisksNeeded };
    static constexpr int kColumnCount = 8;
    // Of the checks cell: whether each of its lines passed, a list of bools, so that a passed
    // check is never drawn as failed beside one that failed.
    static constexpr int CheckPassedRole = Qt::UserRole;
    // What a failed check is drawn in; the symbol and words already say it.
    static QColor failedColour();

    using QAbstractTableModel::QAbstractTableModel;

    void setResults(const Site& site, const SiteFigures& figures, UnitBase units);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    struct Row {
        QStringList texts;
        QVariantList checksPassed;

        bool operator==(const Row&) const = default;
    };

    void replaceRows(std::vector<Row> rows);

    std::vector<Row> rows_;
    std::optional<int> retentionDays_;
};

}  // namespace morvane
