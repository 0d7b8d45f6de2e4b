#pragma once

#include <QWidget>

class QChartView;
class QLabel;
class QTableView;

namespace morvane {

class RecorderResultsModel;
class SiteSession;

// The site's results, worked out again after every change: per recorder its cameras, incoming
// Mbit/s, capacity, retention, what its groups need for the target, the disks needed and its
// checks (a failed one shown by a symbol and words, not colour alone); the site's totals; and the
// chart of where the storage goes.
class SiteResultsView : public QWidget {
    Q_OBJECT

public:
    explicit SiteResultsView(SiteSession* session, QWidget* parent = nullptr);

    // As wide as the results' table is with all its columns, so that it needs no scrolling.
    int wholeTableWidth() const;

protected:
    // Another language: every heading, figure and name of the results again.
    void changeEvent(QEvent* event) override;

private:
    void showAccessibleNames();
    void showResults();

    SiteSession* session_;
    RecorderResultsModel* model_;
    QTableView* table_;
    QLabel* totals_;
    QChartView* chart_;
};

}  // namespace morvane
