#pragma once

#include <QList>
#include <QWidget>

class QAction;

namespace morvane {

class SiteSession;

// Where a site is edited: its name and target retention, the groups table and the recorders
// table, with the actions that add, duplicate, delete, move, copy and paste rows.
class SiteEditor : public QWidget {
    Q_OBJECT

public:
    explicit SiteEditor(SiteSession* session, QWidget* parent = nullptr);

    // The row actions, with their shortcuts, for the window's Edit menu and tool bar.
    QList<QAction*> rowActions() const;
};

}  // namespace morvane
