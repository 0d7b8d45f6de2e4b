#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/exact_storage.h"
#include "planning/group_fields.h"
#include "planning/recorder_fields.h"
#include "planning/site.h"
#include "planning/site_details.h"
#include "planning/site_figures.h"

class QUndoStack;

namespace morvane {

// A group that cannot join the site, by its position among those given, and why.
struct GroupsRefusal {
    std::size_t group = 0;
    QString message;
};

// The site being edited: its groups and recorders as table models, its name and target retention,
// the undo history of every change, and the figures worked out again after each one.
//
// It keeps what a site document needs to read back: a group names a recorder of the site, or
// none while the site has at most one recorder; recorder names are unique and not empty.
class SiteSession : public QObject {
    Q_OBJECT

public:
    explicit SiteSession(QObject* parent = nullptr);
    ~SiteSession() override;

    const Site& site() const;
    const SiteFigures& figures() const;
    // Replaces the whole site, as opening a file does: the undo history starts again, clean. A
    // recorder its groups name but the site lacks is added with the defaults of a new one.
    void reset(Site site);

    // Clean while the site is as last opened or saved.
    QUndoStack* undoStack() const;

    // Undoable, like every change of the site. Letters typed in a row merge into one step.
    void setSiteName(const QString& name);
    void setRetentionDays(std::optional<int> days);
    // The details of the site's report and offer, one undo step; the refusal's one line when
    // refused, and nothing changes.
    QString setSiteDetails(const SiteDetails& details);
    // How much more real streams may write and carry than the figures, in percent.
    void setHeadroom(int percent);

    // Each of these is one undo step. Rows need not be sorted; rows out of range are ignored.
    // New groups record on the recorder of the row above them, or on the first recorder.
    void addGroups(int row, int count);
    // Groups from elsewhere, such as pasted rows; a group that names no recorder joins the first
    // one. Refused whole, changing nothing, when any names a recorder the site lacks: every such
    // group is returned.
    std::vector<GroupsRefusal> insertGroups(int row, std::vector<CameraGroup> groups);
    // Copies of the rows, in their order, after the last of them.
    void duplicateGroups(std::vector<int> rows);
    void removeGroups(std::vector<int> rows);
    // One row up (by -1) or down (by 1); false, changing nothing, when a row would leave the table.
    bool moveGroups(std::vector<int> rows, int by);
    // The field set from text as a site document gives it; the refusal's one line when refused,
    // and nothing changes.
    QString setGroupField(int row, GroupField field, const QString& text);
    QString groupFieldRefusal(int row, GroupField field, const QString& text) const;

    // A recorder of a name of its own and the usual disks. The second recorder takes on the groups
    // that named none.
    void addRecorder(int row);
    // Its groups move to the first recorder left, or name none when none is left.
    void removeRecorder(int row);
    // What removing the recorder at row would do: how many groups record on it, and the recorder
    // they would move to, empty when none would be left.
    struct RecorderRemoval {
        std::size_t groups = 0;
        std::string heir;
    };
    RecorderRemoval recorderRemoval(int row) const;
    // A new name is given to the recorder's groups too.
    QString setRecorderField(int row, RecorderField field, const QString& text);
    QString recorderFieldRefusal(int row, RecorderField field, const QString& text) const;

    // How sizes are shown; a view setting, not a change of the site, though the site saves it.
    UnitBase units() const;
    void setUnits(UnitBase units);

signals:
    // After every change of the site, once its figures are worked out again.
    void siteChanged();
    void unitsChanged();

    // What a change does to the groups and recorders, announced before and after it so that
    // their tables can tell their views. Rows are those of the site's lists.
    void siteAboutToBeReplaced();
    void siteReplaced();
    void groupsAboutToBeInserted(int first, int last);
    void groupsInserted();
    void groupsAboutToBeRemoved(int first, int last);
    void groupsRemoved();
    // Rows first to last move before the row destination, as counted before the move.
    void groupsAboutToBeMoved(int first, int last, int destination);
    void groupsMoved();
    // Rows first to last changed from the group field firstField on, in the table's order, and
    // their figures with them; kGroupFieldCount when only the figures did.
    void groupsChanged(int first, int last, int firstField);
    // Every group's figures over the target retention.
    void targetFiguresChanged();
    void recorderChanged(int row);
    void recorderAboutToBeInserted(int row);
    void recorderInserted();
    void recorderAboutToBeRemoved(int row);
    void recorderRemoved();

private:
    struct State;
    struct GroupAt {
        int row;
        CameraGroup group;
    };
    // Groups side by side from row on, in the table as it is once they are in.
    struct GroupRun {
        int row;
        std::vector<CameraGroup> groups;
    };

    CameraGroup editedGroup(int row, GroupField field, const QString& text) const;
    Recorder editedRecorder(int row, RecorderField field, const QString& text) const;
    std::vector<GroupAt> groupsOnRecorder(const std::string& recorder,
                                          const std::string& movedTo) const;
    std::string recorderForNewGroup(int row) const;
    std::string heirOf(int row) const;
    std::vector<GroupRun> runsOf(std::vector<int> rows) const;
    std::vector<GroupsRefusal> streamRefusals(int row,
                                              const std::vector<CameraGroup>& groups) const;
    void pushInsert(const QString& text, int row, std::vector<CameraGroup> groups);

    void push(const QString& text, std::function<void()> redo, std::function<void()> undo,
              int kind = -1);
    // The steps commands are made of: each changes the site, works its figures out again and
    // tells the models.
    void replaceGroups(const std::vector<GroupAt>& groups);
    // Runs in ascending order of rows.
    void insertGroupRuns(const std::vector<GroupRun>& runs);
    void removeGroupRuns(const std::vector<GroupRun>& runs);
    void moveGroupsBy(const std::vector<int>& rows, int by);
    void replaceRecorder(int row, const Recorder& recorder);
    void insertRecorderAt(int row, const Recorder& recorder);
    void removeRecorderAt(int row);
    void refigure();

    std::unique_ptr<State> state_;
};

}  // namespace morvane
