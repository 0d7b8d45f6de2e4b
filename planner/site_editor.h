#pragma once

#include <QKeySequence>
#include <QList>
#include <QWidget>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableView;

namespace morvane {

class GroupTableModel;
class RecorderTableModel;
class SiteSession;

// Where a site is edited: its name and target retention, the groups table and the recorders
// table, with the actions that add, duplicate, delete, move, copy and paste rows.
class SiteEditor : public QWidget {
    Q_OBJECT

public:
    explicit SiteEditor(SiteSession* session, QWidget* parent = nullptr);

    // The row actions, with their shortcuts, for the window's Edit menu and tool bar.
    QList<QAction*> rowActions() const;

protected:
    // Another language: the texts ShowPlannerText does not keep.
    void changeEvent(QEvent* event) override;

private:
    void showLanguageTexts();
    QAction* makeAction(const char* key, const QList<QKeySequence>& shortcuts,
                        void (SiteEditor::*run)());
    void createActions();
    void connectControls();
    void showSite();
    void showMessage(const QString& message);

    std::vector<int> selectedGroupRows() const;
    int currentGroupRow() const;
    void selectGroupRows(int first, int count);

    void addGroup();
    void duplicateGroups();
    void deleteRows();
    void moveGroupsUp();
    void moveGroupsDown();
    void moveGroups(int by);
    void copyGroups();
    void pasteGroups();
    void addRecorder();
    void deleteRecorder();
    bool mayDeleteRecorder(int row);

    SiteSession* session_;
    // The tables' models, which follow the session.
    GroupTableModel* groups_;
    RecorderTableModel* recorders_;
    QLineEdit* siteName_;
    QSpinBox* retentionDays_;
    QSpinBox* headroom_;
    QTableView* groupsTable_;
    QTableView* recordersTable_;
    QLabel* message_;
    QList<QAction*> groupActions_;
    QList<QAction*> recorderActions_;
};

}  // namespace morvane
