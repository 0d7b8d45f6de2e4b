/*
 * Drives the editable recorder table and the session beneath it, checking how changes to recorders
 * carry over to the groups that name them. Edits enter through the model's setData or straight
 * through session calls, and the results are read back from the session's site, from model cells
 * and from the undo stack. Models are built on the session before a site is loaded into it, so
 * they also have to follow the reset. Groups refer to recorders by name, which is why renaming,
 * deleting and adding recorders must rewrite groups within the same undo step.
 */
#include "planner/recorder_table_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QUndoStack>

#include "model_check.h"
#include "planner/group_table_model.h"
#include "planner/site_session.h"
#include "site_fixture.h"

namespace morvane {
namespace {

// No recorder column here, so both groups start unassigned. The second table names B twice, with
// another recorder's group in between, so that a change to B has to reach groups that are not
// neighbours.
constexpr std::string_view kUnassigned = "name\tcameras\nGate\t4\nYard\t2\n";
constexpr std::string_view kSpread =
    "name\tcameras\trecorder\nGate\t4\tA\nYard\t2\tB\nDock\t1\tC\nPier\t1\tB\n";

// The names come in group order, with an empty string for a group that has no recorder.
std::vector<std::string> RecordersOfGroups(const SiteSession& session) {
    std::vector<std::string> names;
    for (const CameraGroup& group : session.site().groups) {
        names.push_back(group.recorder);
    }
    return names;
}

QString Shown(const RecorderTableModel& model, int row, RecorderField field) {
    return model.data(model.index(row, RecorderTableModel::columnOf(field))).toString();
}

using Names = std::vector<std::string>;

TEST(RecorderTableModel, ShowsEachFieldInItsColumn) {
    SiteSession session;
    RecorderTableModel recorders(&session);
    session.reset(SiteOf(kUnassigned, {"North"}));
    const RecorderTableModel& model = recorders;
    EXPECT_EQ(model.columnCount(), 12);
    EXPECT_EQ(model.headerData(5, Qt::Horizontal).toString(), "Reserve %");
    EXPECT_EQ(Shown(model, 0, RecorderField::Name), "North");
    EXPECT_EQ(Shown(model, 0, RecorderField::Disk), "8TB");
    EXPECT_EQ(Shown(model, 0, RecorderField::Disks), "4");
    EXPECT_EQ(Shown(model, 0, RecorderField::Raid), "RAID 5");
    EXPECT_EQ(Shown(model, 0, RecorderField::MaxMbps), "No limit");

    RecorderTableModel& editable = recorders;
    ASSERT_TRUE(editable.setData(model.index(0, 6), "250.5"));
    EXPECT_EQ(Shown(model, 0, RecorderField::MaxMbps), "250.5");
    // Empty text is a valid RAID value: it means no array and is shown as "None", which is also
    // the choice the list editor then starts on.
    ASSERT_TRUE(editable.setData(model.index(0, 3), ""));
    EXPECT_EQ(Shown(model, 0, RecorderField::Raid), "None");
    const CellEditor raid = model.editorFor(model.index(0, 3));
    EXPECT_EQ(raid.labels.value(raid.current), "None");
    EXPECT_TRUE(raid.labels.contains("RAID 10"));

    // The offer's columns: none given at first, then a failover box with its price.
    const int failover = RecorderTableModel::columnOf(RecorderField::Failover);
    EXPECT_EQ(Shown(model, 0, RecorderField::Bays), "Not given");
    EXPECT_EQ(Shown(model, 0, RecorderField::Failover), "No");
    EXPECT_EQ(Shown(model, 0, RecorderField::RebuildRate), "100");
    EXPECT_EQ(model.editorFor(model.index(0, failover)).labels, (QStringList{"No", "Yes"}));
    EXPECT_EQ(
        model.editorFor(model.index(0, RecorderTableModel::columnOf(RecorderField::Bays))).kind,
        CellEditor::Kind::Text);
    // The cell takes "true" as its value but displays the word from its list, "Yes".
    ASSERT_TRUE(editable.setData(model.index(0, failover), "true"));
    ASSERT_TRUE(editable.setData(model.index(0, RecorderTableModel::columnOf(RecorderField::Price)),
                                 "1499.5"));
    EXPECT_EQ(Shown(model, 0, RecorderField::Failover), "Yes");
    EXPECT_EQ(Shown(model, 0, RecorderField::Price), "1499.50");
    // Prices carry two decimals: 1499.5 is shown as 1499.50, and a third decimal is refused rather
    // than rounded.
    EXPECT_FALSE(editable.setData(
        model.index(0, RecorderTableModel::columnOf(RecorderField::DiskPrice)), "1.234"));
}

TEST(RecorderTableModel, TheSecondRecorderTakesTheUnassignedGroupsInTheSameStep) {
    SiteSession session;
    RecorderTableModel recorders(&session);
    session.reset(SiteOf(kUnassigned));
    ModelCheck check(&recorders);

    session.addRecorder(0);
    // A single recorder leaves groups unassigned. Once there are two, each group has to name one,
    // so the second call also writes "Recorder 1" into both groups.
    EXPECT_EQ(RecordersOfGroups(session), (Names{"", ""}));
    session.addRecorder(1);
    ASSERT_EQ(session.site().recorders.size(), 2U);
    EXPECT_EQ(session.site().recorders[1].name, "Recorder 2");
    EXPECT_EQ(session.site().recorders[1].array.disks, 4);
    EXPECT_EQ(RecordersOfGroups(session), (Names{"Recorder 1", "Recorder 1"}));
    // Groups added now record somewhere too.
    session.addGroups(0, 1);
    EXPECT_EQ(session.site().groups[0].recorder, "Recorder 1");
    // Takes back the added group, so that the next undo meets the step that added the second
    // recorder.
    session.undoStack()->undo();

    // One undo must remove the recorder and clear the assignments together; otherwise groups would
    // go on naming a recorder although one recorder is enough to leave them blank.
    session.undoStack()->undo();
    EXPECT_EQ(session.site().recorders.size(), 1U);
    EXPECT_EQ(RecordersOfGroups(session), (Names{"", ""}));
    session.undoStack()->redo();
    EXPECT_EQ(RecordersOfGroups(session), (Names{"Recorder 1", "Recorder 1"}));
    // The check has listened since before the first insertion, so its faults cover the additions,
    // the undo steps and the redo.
    EXPECT_TRUE(check.faults().isEmpty()) << check.faults().join('\n').toStdString();
}

TEST(RecorderTableModel, ARenamedRecorderKeepsItsGroups) {
    SiteSession session;
    GroupTableModel groups(&session);
    RecorderTableModel recorders(&session);
    session.reset(SiteOf(kSpread, {"A", "B", "C"}));
    RecorderTableModel& model = recorders;

    ASSERT_TRUE(model.setData(model.index(1, 0), "Basement"));
    EXPECT_EQ(RecordersOfGroups(session), (Names{"A", "Basement", "C", "Basement"}));
    // Column 12 of the groups table holds the recorder. The groups model was not touched directly,
    // so it has to hear of the rename through the session.
    EXPECT_EQ(groups.data(groups.index(1, 12)).toString(), "Basement");
    // Yard's 2 cameras and Pier's 1. The figures are matched to the recorder under its new name.
    EXPECT_EQ(session.figures().recorders[1].cameras, 3U);
    session.undoStack()->undo();
    EXPECT_EQ(RecordersOfGroups(session), (Names{"A", "B", "C", "B"}));
    EXPECT_EQ(session.site().recorders[1].name, "B");
}

TEST(RecorderTableModel, ADeletedRecordersGroupsMoveToTheFirstLeft) {
    SiteSession session;
    RecorderTableModel recorders(&session);
    Site opened = SiteOf(kSpread, {"A", "B", "C"});
    opened.units = UnitBase::Binary;
    session.reset(opened);
    ModelCheck check(&recorders);

    // Removing B gives its two groups to A, the first recorder left. Removing A then makes C the
    // first, so all four go to C, and removing C leaves no recorder to name.
    session.removeRecorder(1);
    EXPECT_EQ(RecordersOfGroups(session), (Names{"A", "A", "C", "A"}));
    session.removeRecorder(0);
    EXPECT_EQ(RecordersOfGroups(session), (Names{"C", "C", "C", "C"}));
    session.removeRecorder(0);
    EXPECT_TRUE(session.site().recorders.empty());
    EXPECT_EQ(RecordersOfGroups(session), (Names{"", "", "", ""}));

    while (session.undoStack()->canUndo()) {
        session.undoStack()->undo();
    }
    // Compares whole sites, so the recorders must return with their values and positions and the
    // groups with their former names.
    EXPECT_EQ(session.site(), opened);
    EXPECT_TRUE(check.faults().isEmpty()) << check.faults().join('\n').toStdString();
}

// One refused edit: the text is typed into the field's cell of the first recorder, and the reason
// given must contain the blamed word.
struct RefusedCase {
    RecorderField field;
    const char* text;
    const char* blamed;
};

TEST(RecorderTableModel, RefusesWhatASiteDocumentCouldNotReadBack) {
    SiteSession session;
    RecorderTableModel recorders(&session);
    session.reset(SiteOf(kSpread, {"A", "B", "C"}));
    RecorderTableModel& model = recorders;
    const Site before = session.site();
    // "B" is already another recorder's name, and two disks are too few for the RAID 5 these
    // recorders use, which needs three. The blamed word therefore need not be the field edited:
    // changing the disk count is blamed on the RAID level.
    const RefusedCase cases[] = {
        {RecorderField::Name, "", "name"},          {RecorderField::Name, "B", "own"},
        {RecorderField::Disk, "8XB", "disk"},       {RecorderField::Disks, "2", "RAID 5"},
        {RecorderField::Raid, "7", "raid"},         {RecorderField::Reserve, "60", "reserve"},
        {RecorderField::MaxMbps, "-1", "max_mbps"},
    };
    for (const RefusedCase& c : cases) {
        // A new spy for each case, so the count of one belongs to that edit alone. The signal's
        // second argument is the reason.
        QSignalSpy refused(&model, &FieldTableModel::valueRefused);
        const QModelIndex cell = model.index(0, RecorderTableModel::columnOf(c.field));
        EXPECT_FALSE(model.setData(cell, QString::fromUtf8(c.text))) << c.text;
        ASSERT_EQ(refused.count(), 1) << c.text;
        EXPECT_TRUE(refused[0][1].toString().contains(QString::fromUtf8(c.blamed)))
            << refused[0][1].toString().toStdString();
    }
    EXPECT_EQ(session.site(), before);
    EXPECT_EQ(session.undoStack()->count(), 0);
}

TEST(SiteSession, GroupsNamingAnUnknownRecorderAreRefusedWhole) {
    SiteSession session;
    session.reset(SiteOf(kSpread, {"A", "B", "C"}));
    const Site before = session.site();
    const auto refused = session.insertGroups(
        1,
        ParseGroupRows("name\tcameras\trecorder\nMast\t2\tZ\nYard\t2\tA\nRoof\t1\tY\n", "pasted"));
    // The index counts the pasted rows, not the site's groups: Mast is 0 and Roof is 2. Yard names
    // the known recorder A, yet it is not inserted either, since one bad row refuses the whole
    // paste.
    ASSERT_EQ(refused.size(), 2U);
    EXPECT_EQ(refused[0].group, 0U);
    EXPECT_EQ(refused[1].group, 2U);
    EXPECT_TRUE(refused[1].message.contains("'Y'")) << refused[1].message.toStdString();
    EXPECT_EQ(session.site(), before);

    // A row without a recorder is not refused. As the site has several recorders, the row is given
    // one instead of staying blank.
    EXPECT_TRUE(session.insertGroups(1, ParseGroupRows("Mast\t2\n", "pasted")).empty());
    EXPECT_EQ(session.site().groups[1].recorder, "A") << "a group names its recorder";
}

TEST(SiteSession, RecordersThatPlansNameAreAddedWhenOpened) {
    SiteSession session;
    session.reset(SiteOf("name\tcameras\trecorder\nGate\t4\tEast\nYard\t2\t\n"));
    ASSERT_EQ(session.site().recorders.size(), 1U);
    EXPECT_EQ(session.site().recorders[0].name, "East");
    // One recorder in total, so Yard may stay unassigned. The recorder was added while opening,
    // not by an edit, which leaves nothing to undo.
    EXPECT_EQ(RecordersOfGroups(session), (Names{"East", ""}));
    EXPECT_EQ(session.undoStack()->count(), 0);

    // Each once, in the order first named, after those the site has; then every group names one.
    session.reset(
        SiteOf("name\tcameras\trecorder\nGate\t4\tEast\nYard\t2\t\nDock\t1\tWest\n"
               "Pier\t1\tEast\nMast\t1\tNorth\n",
               {"North"}));
    Names recorders;
    for (const Recorder& recorder : session.site().recorders) {
        recorders.push_back(recorder.name);
    }
    EXPECT_EQ(recorders, (Names{"North", "East", "West"}));
    // Yard and Dock's neighbours show the rule: Yard named none and takes North, the first
    // recorder, while Mast already named North and adds no second one.
    EXPECT_EQ(RecordersOfGroups(session), (Names{"East", "North", "West", "East", "North"}));
}

}  // namespace
}  // namespace morvane
