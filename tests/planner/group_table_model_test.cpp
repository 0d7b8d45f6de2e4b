/*
 * Drives a planning session and the table model built over it, then compares what the table shows
 * with what the session's site holds. The model is built on an empty session and the rows arrive
 * through reset, so it has to follow the session rather than read it once. Edits enter through the
 * model's setData or the session's own methods, change the one site they share, and come back as
 * model signals and undo steps. Expected rates and sizes are computed from that same site, so
 * these tests check that the right figure reaches the right cell, not the arithmetic behind it.
 */
#include "planner/group_table_model.h"

#include <gtest/gtest.h>

#include <QBrush>
#include <QSignalSpy>
#include <QUndoStack>

#include "model_check.h"
#include "planner/site_session.h"
#include "planner/unit_text.h"
#include "planning/site_document.h"
#include "site_fixture.h"

namespace morvane {
namespace {

// The rows leave out codec, standard and recorder, so the tests also lean on the defaults: H264,
// and a standard whose frame rates end at 25, which Gate reaches exactly.
constexpr std::string_view kRows =
    "name\tcameras\tquality\tfps\nGate\t4\tGood\t25\nYard\t2\tBetter\t12\nDock\t1\tWorst\t1\n";

// A cell without a value and a cell with an empty text both come back as "".
QString Shown(const GroupTableModel& model, int row, int column, int role = Qt::DisplayRole) {
    return model.data(model.index(row, column), role).toString();
}

// Asking the model for the place of a field keeps the tests independent of the column order.
int Column(GroupField field) {
    return GroupTableModel::columnOf(field);
}

// Copies the names in site order. The row test hides this function behind a local alias of the
// same name, which is why it calls it with the full namespace.
std::vector<std::string> Names(const SiteSession& session) {
    std::vector<std::string> names;
    for (const CameraGroup& group : session.site().groups) {
        names.push_back(group.name);
    }
    return names;
}

TEST(GroupTableModel, ShowsWhatAPersonReadsAndEditsWhatADocumentSaves) {
    SiteSession session;
    GroupTableModel groups(&session);
    session.reset(SiteOf(kRows));
    const GroupTableModel& model = groups;

    EXPECT_EQ(model.columnCount(), GroupTableModel::ColumnCount);
    EXPECT_EQ(model.headerData(Column(GroupField::Cameras), Qt::Horizontal).toString(), "Cameras");
    EXPECT_EQ(Shown(model, 0, Column(GroupField::Name)), "Gate");
    EXPECT_EQ(Shown(model, 0, Column(GroupField::Quality)), "Good");
    EXPECT_EQ(Shown(model, 0, Column(GroupField::Codec)), "H264");
    // The edit role gives the plain figure that an editor starts from, whatever the display role
    // adds to it.
    EXPECT_EQ(Shown(model, 0, Column(GroupField::Fps), Qt::EditRole), "25");
    EXPECT_EQ(Shown(model, 1, Column(GroupField::Fps), Qt::EditRole), "12");

    const CameraGroup& gate = session.site().groups[0];
    EXPECT_EQ(Shown(model, 0, GroupTableModel::CameraRateColumn), RateText(CameraStreamRate(gate)));
    EXPECT_EQ(Shown(model, 0, GroupTableModel::GroupRateColumn), RateText(GroupStreamRate(gate)));
    // The column is worked out for the site's retention time, which is 30 days in this fixture.
    EXPECT_EQ(Shown(model, 0, GroupTableModel::TargetStorageColumn),
              StorageAmountText(GroupKilobytes(gate, 30 * kSecondsPerDay), UnitBase::Decimal));
    // The accessible text starts with the column's title, so a rate read aloud on its own still
    // says what it measures.
    EXPECT_TRUE(
        Shown(model, 0, GroupTableModel::GroupRateColumn, Qt::AccessibleTextRole)
            .startsWith(
                model.headerData(GroupTableModel::GroupRateColumn, Qt::Horizontal).toString()));

    EXPECT_TRUE(model.flags(model.index(0, Column(GroupField::Recorder))) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.flags(model.index(0, GroupTableModel::GroupRateColumn)) &
                 Qt::ItemIsEditable);
}

// A site of thousands of groups stays responsive: one edit repaints its own row, once.
// A measured rate takes the table's place: the fields only the table reads show as not used, and
// come back as they were when the rate is cleared.
TEST(GroupTableModel, AMeasuredRateShowsTheTablesFieldsAsNotUsed) {
    SiteSession session;
    GroupTableModel groups(&session);
    session.reset(SiteOf(kRows));
    GroupTableModel& model = groups;
    // An empty return means the value was accepted; otherwise the text is the reason for refusing
    // it.
    ASSERT_EQ(session.setGroupField(1, GroupField::Bitrate, "4.5"), "");
    // Row 0 keeps the table's rate throughout, so its colour serves as the reference for a field
    // in use.
    const QColor normal =
        model.data(model.index(0, Column(GroupField::Quality)), Qt::ForegroundRole)
            .value<QBrush>()
            .color();
    for (const GroupField field :
         {GroupField::Codec, GroupField::Resolution, GroupField::Quality, GroupField::Fps}) {
        const QModelIndex cell = model.index(1, Column(field));
        EXPECT_EQ(cell.data().toString(), "-") << DefinitionOf(field).column;
        EXPECT_NE(cell.data(Qt::ForegroundRole).value<QBrush>().color(), normal);
        EXPECT_FALSE(cell.data(Qt::ToolTipRole).toString().isEmpty());
        EXPECT_NE(Shown(model, 0, Column(field)), "-") << "a group of the table's rate";
    }
    EXPECT_EQ(Shown(model, 1, Column(GroupField::Cameras)), "2");
    // The dash exists only in the display role. The stored grade stays readable for editing, which
    // is how it can return once the rate is cleared.
    EXPECT_EQ(Shown(model, 1, Column(GroupField::Quality), Qt::EditRole), "Better");
    ASSERT_EQ(session.setGroupField(1, GroupField::Bitrate, ""), "");
    EXPECT_EQ(Shown(model, 1, Column(GroupField::Quality)), "Better");
}

// With a thousand rows, a model that reset itself or announced the whole table would fail the
// checks on the signal's row range.
TEST(GroupTableModel, AnEditIsOneUndoStepThatUpdatesOnlyItsRow) {
    SiteSession session;
    GroupTableModel groups(&session);
    std::string rows = "name\tcameras\n";
    for (int i = 0; i < 1000; ++i) {
        rows += "Cam " + std::to_string(i) + "\t4\n";
    }
    session.reset(SiteOf(rows));
    GroupTableModel& model = groups;
    const QString before = Shown(model, 500, GroupTableModel::GroupRateColumn);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    ASSERT_TRUE(model.setData(model.index(500, Column(GroupField::Cameras)), "8"));

    EXPECT_EQ(session.site().groups[500].cameras, 8);
    ASSERT_EQ(changed.count(), 1);
    // The first two arguments of dataChanged are the corners of the changed block.
    const auto topLeft = changed[0][0].value<QModelIndex>();
    const auto bottomRight = changed[0][1].value<QModelIndex>();
    EXPECT_EQ(topLeft.row(), 500);
    EXPECT_EQ(bottomRight.row(), 500);
    EXPECT_EQ(topLeft.column(), Column(GroupField::Cameras));
    // The block runs from the edited column through the storage column because the computed cells
    // of the row depend on the camera count too.
    EXPECT_EQ(bottomRight.column(), GroupTableModel::TargetStorageColumn);
    const QString doubled = Shown(model, 500, GroupTableModel::GroupRateColumn);
    EXPECT_NE(doubled, before);

    session.undoStack()->undo();
    EXPECT_EQ(session.site().groups[500].cameras, 4);
    EXPECT_EQ(Shown(model, 500, GroupTableModel::GroupRateColumn), before);
    session.undoStack()->redo();
    EXPECT_EQ(Shown(model, 500, GroupTableModel::GroupRateColumn), doubled);
    // Undo and redo only move along the stack, so the single edit is still its only step.
    EXPECT_EQ(session.undoStack()->count(), 1);
}

// A text typed into one of Gate's cells, and a piece that the message refusing it must contain.
struct RefusedCase {
    GroupField field;
    const char* text;
    const char* blamed;
};

TEST(GroupTableModel, ARefusedValueChangesNothingAndSaysWhy) {
    SiteSession session;
    GroupTableModel groups(&session);
    session.reset(SiteOf(kRows, {"North", "South"}));
    GroupTableModel& model = groups;
    const Site before = session.site();
    // The values fail in different ways: below the range, one above the 25 frames of the standard,
    // an unknown grade, no number, a control character. Recorder is checked against the site's own
    // list, so both an unknown name and an empty one are answered with the names to choose from.
    const RefusedCase cases[] = {
        {GroupField::Cameras, "0", "cameras"},      {GroupField::Fps, "26", "fps"},
        {GroupField::Quality, "Superb", "quality"}, {GroupField::Bitrate, "fast", "bitrate"},
        {GroupField::Name, "Gate\x1b[2J", "name"},  {GroupField::Recorder, "West", "North, South"},
        {GroupField::Recorder, "", "North, South"},
    };
    for (const RefusedCase& c : cases) {
        // A new spy for each case starts its count at zero.
        QSignalSpy refused(&model, &FieldTableModel::valueRefused);
        const QModelIndex cell = model.index(0, Column(c.field));
        EXPECT_FALSE(model.setData(cell, QString::fromUtf8(c.text))) << c.text;
        ASSERT_EQ(refused.count(), 1) << c.text;
        const QString message = refused[0][1].toString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.blamed))) << message.toStdString();
        EXPECT_FALSE(message.contains('\n'));
        // The model can be asked for the reason without trying the edit, and must give the same
        // words as the signal.
        EXPECT_EQ(model.refusal(cell, QString::fromUtf8(c.text)), message);
    }
    EXPECT_EQ(session.site(), before);
    EXPECT_EQ(session.undoStack()->count(), 0);
}

TEST(GroupTableModel, ListsFollowTheRowsStandard) {
    SiteSession session;
    GroupTableModel groups(&session);
    session.reset(SiteOf(kRows));
    GroupTableModel& model = groups;
    const QModelIndex fps = model.index(0, Column(GroupField::Fps));
    EXPECT_EQ(model.editorFor(fps).labels.size(), 25);
    // The list counts up from 1, so 25 frames sit at index 24.
    EXPECT_EQ(model.editorFor(fps).current, 24);

    ASSERT_TRUE(model.setData(model.index(0, Column(GroupField::Standard)), "NTSC"));
    EXPECT_EQ(model.editorFor(fps).labels.size(), 30);
    const CellEditor resolution = model.editorFor(model.index(0, Column(GroupField::Resolution)));
    // QStringList::value gives an empty string for an index out of range, so a wrong current fails
    // the comparison instead of stopping the program.
    EXPECT_EQ(resolution.labels.value(resolution.current),
              Shown(model, 0, Column(GroupField::Resolution)));
    EXPECT_EQ(resolution.labels.first().toStdString(), ResolutionLabels(1).front());

    const CellEditor quality = model.editorFor(model.index(0, Column(GroupField::Quality)));
    EXPECT_EQ(quality.kind, CellEditor::Kind::List);
    EXPECT_EQ(quality.labels.value(quality.current), "Good");
    const CellEditor cameras = model.editorFor(model.index(0, Column(GroupField::Cameras)));
    EXPECT_EQ(cameras.kind, CellEditor::Kind::Number);
    EXPECT_EQ(cameras.range.last, kCameraRange.last);
    // In a number editor current is the value itself, here 4 cameras; in a list editor it is an
    // index into the labels.
    EXPECT_EQ(cameras.current, 4);
}

// A further stream names one of the site's other groups with cameras of their own, and a change
// that would leave it without them is refused; the night hours stay within the hours a day.
TEST(GroupTableModel, StreamsListTheOtherGroupsAndNightHoursTheGroupsHours) {
    SiteSession session;
    GroupTableModel model(&session);
    session.reset(SiteOf(kRows));
    const QModelIndex streamOf = model.index(1, Column(GroupField::StreamOf));
    const CellEditor others = model.editorFor(streamOf);
    EXPECT_EQ(others.kind, CellEditor::Kind::List);
    // The empty first entry stands for cameras of its own. The other groups follow in site order,
    // and Yard is missing from its own list.
    EXPECT_EQ(others.values, QStringList({"", "Gate", "Dock"}));
    EXPECT_EQ(others.current, 0);
    ASSERT_TRUE(model.setData(streamOf, "Gate"));
    EXPECT_EQ(model.editorFor(streamOf).current, 1);
    // Yard streams for Gate: Dock's list leaves Yard out, and Gate may not rename or lose cameras.
    EXPECT_EQ(model.editorFor(model.index(2, Column(GroupField::StreamOf))).values,
              QStringList({"", "Gate"}));
    EXPECT_FALSE(model.setData(model.index(0, Column(GroupField::Name)), "Main"));
    EXPECT_FALSE(model.setData(model.index(0, Column(GroupField::Cameras)), "1"));
    // Yard has no cameras of its own any more, so Dock cannot stream from it.
    EXPECT_FALSE(model.setData(model.index(2, Column(GroupField::StreamOf)), "Yard"));
    EXPECT_EQ(session.site().groups[0].name, "Gate");

    ASSERT_TRUE(model.setData(model.index(0, Column(GroupField::HoursPerDay)), "10"));
    const CellEditor nights = model.editorFor(model.index(0, Column(GroupField::NightHours)));
    EXPECT_EQ(nights.range.first, 0);
    // Ten hours a day limit the night hours to 0 to 10, so 11 is the first value refused.
    EXPECT_EQ(nights.range.last, 10);
    EXPECT_FALSE(model.setData(model.index(0, Column(GroupField::NightHours)), "11"));
    // A group without its own days starts the editor at the fewest.
    EXPECT_EQ(model.editorFor(model.index(0, Column(GroupField::KeepDays))).current, 1);
}

// Deleting a group leaves its further streams as cameras of their own, so that the site saved
// reads again, and undoing gives them back; pasted streams must name a group of the site.
TEST(GroupTableModel, StreamsOutliveTheirGroupOnlyAsCamerasOfTheirOwn) {
    SiteSession session;
    GroupTableModel model(&session);
    session.reset(SiteOf(kRows));
    ASSERT_TRUE(model.setData(model.index(1, Column(GroupField::StreamOf)), "Gate"));
    const Site streamed = session.site();
    session.removeGroups({0});
    ASSERT_EQ(session.site().groups.size(), 2u);
    EXPECT_EQ(session.site().groups[0].name, "Yard");
    EXPECT_EQ(session.site().groups[0].streamOf, "");
    EXPECT_EQ(ParseSiteDocument(SiteDocumentText(session.site()), "site.morvane"), session.site());
    // One undo must restore both the deleted group and Yard's link to it, so the removal and the
    // unlinking have to be a single step.
    session.undoStack()->undo();
    EXPECT_EQ(session.site(), streamed);

    CameraGroup pasted = streamed.groups[1];
    pasted.streamOf = "Nowhere";
    // Position 3 is the end of the three groups. The refusal comes back as a result, and the site
    // must stay as it was.
    const std::vector<GroupsRefusal> refused = session.insertGroups(3, {pasted});
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_TRUE(refused[0].message.contains("'Nowhere' is the name of no group"));
    EXPECT_EQ(session.site(), streamed);
}

TEST(GroupTableModel, RowEditsKeepTheModelSoundAndUndoAsOneStepEach) {
    SiteSession session;
    GroupTableModel groups(&session);
    session.reset(SiteOf(kRows));
    // The checker is attached before the first row edit, so it watches each insertion, removal and
    // move, and the undo, redo and reset after them.
    ModelCheck check(&groups);
    const Site opened = session.site();
    using Names = std::vector<std::string>;

    session.addGroups(1, 2);
    EXPECT_EQ(::morvane::Names(session), (Names{"Gate", "Group 2", "Group 3", "Yard", "Dock"}));
    // The order of the indices does not matter: the copies stand together below the last chosen
    // row, in table order, so rows 0 and 3 give Gate, Yard at 4 and 5.
    session.duplicateGroups({3, 0});
    EXPECT_EQ(::morvane::Names(session),
              (Names{"Gate", "Group 2", "Group 3", "Yard", "Gate", "Yard", "Dock"}));
    // The indices all refer to the table before the removal: 1 and 2 are the added groups and 6 is
    // Dock.
    session.removeGroups({1, 2, 6});
    EXPECT_EQ(::morvane::Names(session), (Names{"Gate", "Yard", "Gate", "Yard"}));
    EXPECT_TRUE(session.moveGroups({1, 3}, -1));
    EXPECT_EQ(::morvane::Names(session), (Names{"Yard", "Gate", "Yard", "Gate"}));
    // Row 0 cannot go higher, so the whole move is refused and row 2 stays put as well.
    EXPECT_FALSE(session.moveGroups({0, 2}, -1));
    // Neighbouring rows move as a block: Yard and Gate pass below the Yard of row 2, which rises
    // to the top.
    EXPECT_TRUE(session.moveGroups({0, 1}, 1));
    EXPECT_EQ(::morvane::Names(session), (Names{"Yard", "Yard", "Gate", "Gate"}));
    EXPECT_FALSE(session.moveGroups({3}, 1));
    const Site edited = session.site();
    // Each row's figures follow it.
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(Shown(groups, row, GroupTableModel::GroupRateColumn),
                  RateText(GroupStreamRate(session.site().groups[static_cast<std::size_t>(row)])));
    }

    // One step each for adding, duplicating and removing, and two for the moves that succeeded;
    // refused moves leave none.
    EXPECT_EQ(session.undoStack()->count(), 5);
    while (session.undoStack()->canUndo()) {
        session.undoStack()->undo();
    }
    EXPECT_EQ(session.site(), opened);
    while (session.undoStack()->canRedo()) {
        session.undoStack()->redo();
    }
    EXPECT_EQ(session.site(), edited);
    session.reset(SiteOf("name\tcameras\nOnly\t1\n"));
    EXPECT_EQ(groups.rowCount(), 1);
    EXPECT_EQ(session.undoStack()->count(), 0);
    // Read last, so that faults from undo, redo and reset count too.
    EXPECT_TRUE(check.faults().isEmpty()) << check.faults().join('\n').toStdString();
}

TEST(GroupTableModel, RetentionAndUnitsChangeTheStorageColumn) {
    SiteSession session;
    GroupTableModel groups(&session);
    // Without a retention time there is no amount to work out, and the storage cell stays empty.
    session.reset(SiteOf(kRows, {}, std::nullopt));
    GroupTableModel& model = groups;
    constexpr int storage = GroupTableModel::TargetStorageColumn;
    EXPECT_EQ(Shown(model, 0, storage), "");

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    session.setRetentionDays(30);
    session.setRetentionDays(31);
    EXPECT_EQ(session.undoStack()->count(), 1) << "typed days merge into one step";
    // Merging concerns the undo stack only; the table is still told of each change.
    EXPECT_EQ(changed.count(), 2);
    const QString decimal = Shown(model, 0, storage);
    // Binary units such as "GiB" end in "B" as well, so the second condition is what tells the two
    // apart.
    EXPECT_TRUE(decimal.endsWith("B") && !decimal.endsWith("iB")) << decimal.toStdString();

    QSignalSpy units(&session, &SiteSession::unitsChanged);
    session.setUnits(UnitBase::Binary);
    EXPECT_EQ(units.count(), 1);
    EXPECT_TRUE(Shown(model, 0, storage).endsWith("iB"));
    EXPECT_EQ(session.undoStack()->count(), 1) << "units are a view setting";

    // The merged step goes back past both 31 and 30 to a site with no retention time.
    session.undoStack()->undo();
    EXPECT_EQ(session.site().retentionDays, std::nullopt);
    EXPECT_EQ(Shown(model, 0, storage), "");
}

TEST(SiteSession, SiteNameTypedIsOneStepAndCannotSteerATerminal) {
    SiteSession session;
    session.reset(SiteOf(kRows));
    QSignalSpy changed(&session, &SiteSession::siteChanged);
    session.setSiteName("N");
    session.setSiteName("No");
    session.setSiteName("North\x1b[2J");
    // Only the escape character is dropped; the printable rest of the sequence stays in the name.
    EXPECT_EQ(session.site().name, "North[2J");
    EXPECT_EQ(session.undoStack()->count(), 1);
    // Each typed name is announced, though the three share one undo step that leads back to the
    // fixture's name.
    EXPECT_EQ(changed.count(), 3);
    session.undoStack()->undo();
    EXPECT_EQ(session.site().name, "Depot");
}

}  // namespace
}  // namespace morvane
