/*
 * Operates the whole site editor through key presses, mouse events and the clipboard, then
 * compares the session's site, the table cells and the undo stack. Input goes to whichever widget
 * has the focus, so the window must be active before keys are sent. Values typed into a cell pass
 * through its editor and the table model into the session, and the views then show what the
 * session holds. Message boxes block the key press that raises them, so their answers are queued
 * beforehand. Comparing with the site as first opened shows that a refusal or a full undo left
 * nothing behind.
 */
#include "planner/site_editor.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QUndoStack>
#include <memory>

#include "planner/group_table_model.h"
#include "planner/recorder_table_model.h"
#include "planner/site_session.h"
#include "planning/group_editing.h"
#include "planning/site_limits.h"
#include "shipped_language_widgets.h"
#include "site_fixture.h"

namespace morvane {
namespace {

// North records the first and third groups and South the second, so a change to North must show in
// rows 0 and 2 and leave row 1 alone.
constexpr std::string_view kRows =
    "name\tcameras\tquality\trecorder\nGate\t4\tGood\tNorth\nYard\t2\tBetter\tSouth\n"
    "Dock\t1\tWorst\tNorth\n";

// A cell's editor is open; a closed one is hidden until it is deleted.
bool Editing(const QTableView* table) {
    const QList<QWidget*> editors = table->findChildren<QWidget*>("cellEditor");
    return std::ranges::any_of(editors, &QWidget::isVisible);
}

int Column(GroupField field) {
    return GroupTableModel::columnOf(field);
}

// Opens an editor on a site of three groups and two recorders for each test, and offers the
// keyboard, clipboard and message box steps that the tests share.
class SiteEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        session_.reset(SiteOf(kRows, {"North", "South"}));
        // Taken after the reset, since opening a site can itself add recorders or assign groups.
        // It is the state that undoing must come back to.
        opened_ = session_.site();
        editor_ = std::make_unique<SiteEditor>(&session_);
        editor_->show();
        editor_->activateWindow();
        // Focus exists only in an active window. Without this wait QApplication::focusWidget()
        // could be null in the helpers below.
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor_.get()));
        groups_ = editor_->findChild<QTableView*>("groupsTable");
        recorders_ = editor_->findChild<QTableView*>("recordersTable");
        ASSERT_NE(groups_, nullptr);
        ASSERT_NE(recorders_, nullptr);
    }

    // As a person does: go to the cell, F2, replace what it holds, and press Enter.
    QWidget* typeInCell(QTableView* table, int row, int column, const QString& text) {
        table->setFocus();
        table->setCurrentIndex(table->model()->index(row, column));
        QTest::keyClick(table, Qt::Key_F2);
        // F2 opens the cell's editor and moves the focus to it, so this is a line edit or a combo
        // box, depending on the column.
        QWidget* cell = QApplication::focusWidget();
        QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(cell, text);
        commit(cell);
        // Useful to a caller when the value was refused and the editor stays open; an accepted
        // value closes the editor.
        return cell;
    }

    // Enter commits once the event loop runs again.
    static void commit(QWidget* cell) {
        QTest::keyClick(cell, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    QString shown(int row, int column) const {
        return groups_->model()->index(row, column).data().toString();
    }

    QString message() const { return editor_->findChild<QLabel*>("editMessage")->text(); }

    // Pastes text with Ctrl+V, and gives what a message box said, answering it.
    QString paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        // The offscreen platform gives the window back no activation after a box.
        editor_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(editor_.get()));
        QString said;
        // Queued before the key press because a box runs its own event loop inside that press, and
        // this call is run by that loop. With no box the returned text stays empty, which the
        // tests read as an accepted paste.
        QTimer::singleShot(0, [&said] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                said = box->text();
                box->accept();
            }
        });
        groups_->setFocus();
        QTest::keyClick(groups_, Qt::Key_V, Qt::ControlModifier);
        return said;
    }

    // Presses the button of the next message box once it is up, and gives back what it said.
    std::shared_ptr<QString> answerNextBox(QMessageBox::StandardButton button) {
        // Shared between the caller and the queued call, so the text outlives whichever finishes
        // first; a test may ignore the returned pointer.
        auto said = std::make_shared<QString>();
        QTimer::singleShot(0, [said, button] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                *said = box->text();
                // The box must offer the requested button, as button() gives null for one it does
                // not have.
                box->button(button)->click();
            }
        });
        return said;
    }

    // Declared before editor_, which holds a pointer to it, so the editor is destroyed first.
    SiteSession session_;
    Site opened_;
    std::unique_ptr<SiteEditor> editor_;
    // Found inside the editor, which owns both tables; they are valid while editor_ lives.
    QTableView* groups_ = nullptr;
    QTableView* recorders_ = nullptr;
};

TEST_F(SiteEditorTest, TypingInACellChangesTheSiteAndItsResultsUndoably) {
    // Texts from before the edit. The test needs to know that the computed columns change and come
    // back, not what they say.
    const QString rate = shown(0, GroupTableModel::GroupRateColumn);
    const QString storage = shown(0, GroupTableModel::TargetStorageColumn);

    typeInCell(groups_, 0, Column(GroupField::Cameras), "12");

    EXPECT_EQ(session_.site().groups[0].cameras, 12);
    EXPECT_EQ(shown(0, Column(GroupField::Cameras)), "12");
    EXPECT_NE(shown(0, GroupTableModel::GroupRateColumn), rate);
    EXPECT_NE(shown(0, GroupTableModel::TargetStorageColumn), storage);
    session_.undoStack()->undo();
    EXPECT_EQ(session_.site(), opened_);
    EXPECT_EQ(shown(0, GroupTableModel::GroupRateColumn), rate);
    session_.undoStack()->redo();
    EXPECT_EQ(session_.site().groups[0].cameras, 12);

    typeInCell(groups_, 1, Column(GroupField::Bitrate), "4.5");
    // Typed in Mbit/s and stored in kbit/s: 4.5 becomes 4500, and the computed camera rate shows
    // it with two decimals.
    EXPECT_EQ(session_.site().groups[1].customKbps, 4500U);
    EXPECT_EQ(shown(1, GroupTableModel::CameraRateColumn), "4.50");
}

TEST_F(SiteEditorTest, ListsPickAChoiceAndOfferTheSitesRecorders) {
    groups_->setFocus();
    groups_->setCurrentIndex(groups_->model()->index(0, Column(GroupField::Quality)));
    QTest::keyClick(groups_, Qt::Key_F2);
    auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->currentText(), "Good");
    // Delete belongs to the open editor, not to the rows.
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(session_.site().groups.size(), 3U);
    // One step down from "Good" is "Better"; the choice reaches the site when Enter commits it.
    QTest::keyClick(list, Qt::Key_Down);
    commit(list);
    EXPECT_EQ(shown(0, Column(GroupField::Quality)), "Better");

    groups_->setCurrentIndex(groups_->model()->index(0, Column(GroupField::Recorder)));
    QTest::keyClick(groups_, Qt::Key_F2);
    list = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2) << "with two recorders every group names one";
    EXPECT_EQ(list->itemText(1), "South");
    QTest::keyClick(list, Qt::Key_Down);
    commit(list);
    EXPECT_EQ(session_.site().groups[0].recorder, "South");
    // One step for the quality and one for the recorder. The Delete key pressed in the open list
    // added none.
    EXPECT_EQ(session_.undoStack()->count(), 2);
}

TEST_F(SiteEditorTest, ARefusedValueKeepsTheEditorOpenWithTheReason) {
    QWidget* cell = typeInCell(groups_, 1, Column(GroupField::Bitrate), "fast");

    EXPECT_TRUE(Editing(groups_));
    // The same widget must keep the focus and the wrong text, so that the person can correct it
    // instead of typing it again.
    EXPECT_EQ(QApplication::focusWidget(), cell);
    auto* line = qobject_cast<QLineEdit*>(cell);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), "fast");
    EXPECT_TRUE(message().contains("bitrate")) << message().toStdString();
    QTextDocument toolTip;  // a tool tip is rich text
    toolTip.setHtml(cell->toolTip());
    // Reading the tool tip as HTML and taking its plain text undoes any markup, so the two reasons
    // can be compared.
    EXPECT_EQ(toolTip.toPlainText(), message());
    EXPECT_EQ(session_.site(), opened_);

    QTest::keyClick(cell, Qt::Key_Escape);
    EXPECT_FALSE(Editing(groups_));
    EXPECT_EQ(session_.site(), opened_);
    EXPECT_EQ(session_.undoStack()->count(), 0);
    EXPECT_TRUE(message().isEmpty())
        << "the refused value went with Escape: " << message().toStdString();

    // Corrected in place, it is taken and the reason goes.
    cell = typeInCell(groups_, 1, Column(GroupField::Bitrate), "fast");
    // Goes straight to the editor left open by the refusal. Calling typeInCell again would start
    // from the table instead.
    QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(cell, "2");
    commit(cell);
    EXPECT_EQ(session_.site().groups[1].customKbps, 2000U);
    EXPECT_TRUE(message().isEmpty());
}

// A longer value widens its column at once, not only when the file is opened again.
TEST_F(SiteEditorTest, AColumnWidensToAValueTypedIntoIt) {
    const int name = Column(GroupField::Name);
    const int before = groups_->columnWidth(name);
    typeInCell(groups_, 1, name, "Loading bay north, by the second gate");
    const int needed = groups_->sizeHintForIndex(groups_->model()->index(1, name)).width();
    // Guards the next check: if the text had fitted the old width, the column would pass without
    // having widened.
    EXPECT_GT(needed, before);
    EXPECT_GE(groups_->columnWidth(name), needed);
}

// The numbers beside the rows show whole, however many rows a site has, and a click on one
// selects its row.
TEST_F(SiteEditorTest, RowNumbersShowWholeAndSelectTheirRow) {
    Site site = session_.site();
    // Each added row copies the first group, so the names and recorder stay valid. The last row
    // number is then five digits long.
    site.groups.resize(12345, site.groups.front());
    session_.reset(std::move(site));
    // Lets pending layout work run before the header is measured.
    QCoreApplication::processEvents();
    QHeaderView* numbers = groups_->verticalHeader();
    const int widest = numbers->fontMetrics().horizontalAdvance(QStringLiteral("12345"));
    EXPECT_GT(numbers->width(), widest);

    // The middle of the second row's number, in the coordinates of the header's viewport; the
    // mouse events are therefore sent to the viewport and not to the header.
    const QPoint second(numbers->width() / 2,
                        numbers->sectionViewportPosition(1) + numbers->sectionSize(1) / 2);
    QTest::mousePress(numbers->viewport(), Qt::LeftButton, {}, second);
    QTest::mouseRelease(numbers->viewport(), Qt::LeftButton, {}, second, 10);
    EXPECT_TRUE(groups_->selectionModel()->isRowSelected(1));
}

// A list takes typed text as a person expects of a cell: Ctrl+A then the value picks it.
TEST_F(SiteEditorTest, TypingIntoAListCellAfterSelectingAllPicksTheValue) {
    typeInCell(groups_, 0, Column(GroupField::Fps), "12");
    EXPECT_EQ(GroupFieldText(session_.site().groups[0], GroupField::Fps), "12");
    // The start of a choice is enough: "Be" selects "Better".
    typeInCell(groups_, 0, Column(GroupField::Quality), "Be");
    EXPECT_EQ(GroupFieldText(session_.site().groups[0], GroupField::Quality), "Better");
}

TEST_F(SiteEditorTest, PastedRowsGoAfterTheCurrentRowAsOneStep) {
    // The same two groups with and without a heading line. Without one, the fields are taken by
    // position, name first and then cameras.
    const QString rows[] = {
        "name\tcameras\tquality\nMast\t2\tGood\nRoof\t3\tBetter\n",
        "Mast\t2\nRoof\t3\n",
    };
    for (const QString& text : rows) {
        groups_->setCurrentIndex(groups_->model()->index(0, 0));
        EXPECT_EQ(paste(text), "");
        ASSERT_EQ(session_.site().groups.size(), 5U) << text.toStdString();
        EXPECT_EQ(session_.site().groups[1].name, "Mast");
        EXPECT_EQ(session_.site().groups[2].cameras, 3);
        // The rows name no recorder, and with two recorders in the site they cannot stay blank.
        EXPECT_EQ(session_.site().groups[2].recorder, "North");
        // The current row moves from 0 to the first pasted row, so a further paste would go after
        // that one.
        EXPECT_EQ(groups_->currentIndex().row(), 1);
        session_.undoStack()->undo();
        EXPECT_EQ(session_.site(), opened_);
    }
}

TEST_F(SiteEditorTest, ARefusedPasteSaysWhereAndLeavesTheSite) {
    const QString said = paste("Mast\t2\nRoof\t0\n");
    // Lines and columns count characters from 1: "Roof" and its tab fill columns 1 to 5, so the 0
    // stands at column 6.
    EXPECT_TRUE(said.contains("Line 2, column 6")) << said.toStdString();
    EXPECT_TRUE(said.contains("Cameras: '0'")) << said.toStdString();

    const QString unknown = paste("name\tcameras\trecorder\nMast\t2\tNorth\nRoof\t1\tWest\n");
    EXPECT_TRUE(unknown.contains("Line 3, column 8")) << unknown.toStdString();
    // The reason lists the recorders that the site does have.
    EXPECT_TRUE(unknown.contains("North, South")) << unknown.toStdString();
    EXPECT_EQ(session_.site(), opened_);
    EXPECT_EQ(session_.undoStack()->count(), 0);
}

// Rows as an installer pastes them from a spreadsheet made in German: the window's captions, its
// quality names and decimal comma, and codecs and resolutions as people write them.
TEST_F(SiteEditorTest, RowsHeadedWithTheShownCaptionsPasteInTheLanguageShown) {
    const testing::ShownLanguage german(MORVANE_PROGRAM_DIR, "German");
    // Stops here if the translation could not be chosen, as the German captions below would
    // otherwise fail for an unrelated reason.
    ASSERT_TRUE(german.chosen());
    EXPECT_EQ(paste("Name\tKameras\tCodec\tAuflösung\tQualität\tBitrate (Mbit/s)\tRekorder\n"
                    "Mast\t2\tH.265\t4 MP\tGut\t3,2\tSouth\n"),
              "");
    ASSERT_EQ(session_.site().groups.size(), 4U);
    const CameraGroup& mast = session_.site().groups[1];
    EXPECT_EQ(mast.name, "Mast");
    // "3,2" is read as 3.2 Mbit/s and stored as 3200.
    EXPECT_EQ(mast.customKbps, 3200U);
    // The text that the document uses, not the one pasted: "H.265" has become "H265", and "4 MP"
    // below has become the full name of a resolution.
    EXPECT_EQ(GroupFieldText(mast, GroupField::Codec), "H265");
    EXPECT_EQ(GroupFieldText(mast, GroupField::Resolution), "4M(2560*1440)");
    EXPECT_EQ(mast.recorder, "South");
}

// In German a rate is shown and typed with a decimal comma; the document keeps its point.
TEST_F(SiteEditorTest, AMeasuredRateIsTypedWithTheLanguagesDecimalMark) {
    const testing::ShownLanguage german(MORVANE_PROGRAM_DIR, "German");
    ASSERT_TRUE(german.chosen());
    typeInCell(groups_, 1, Column(GroupField::Bitrate), "3,5");
    EXPECT_EQ(session_.site().groups[1].customKbps, 3500U) << message().toStdString();
    EXPECT_EQ(shown(1, Column(GroupField::Bitrate)), "3,5");
    EXPECT_EQ(GroupFieldText(session_.site().groups[1], GroupField::Bitrate), "3.5");
    // The recorders table follows the same rule: 12,25 Mbit/s is stored as 12250 and shown with
    // its comma again.
    typeInCell(recorders_, 0, RecorderTableModel::columnOf(RecorderField::MaxMbps), "12,25");
    EXPECT_EQ(session_.site().recorders[0].maxKbps, 12250U) << message().toStdString();
    EXPECT_EQ(recorders_->model()
                  ->index(0, RecorderTableModel::columnOf(RecorderField::MaxMbps))
                  .data()
                  .toString(),
              "12,25");
}

TEST_F(SiteEditorTest, ARefusedPasteNamesEveryRefusedCellAndNoCommandLine) {
    const QString said =
        paste("Name\tCameras\tResolution\tRecorder\nMast\t0\t4MPX\tNorth\nRoof\t1\t4K\tWest\n");
    // Both bad cells of one line must be reported, not just the first one met.
    EXPECT_TRUE(said.contains("Line 2, column 6: Cameras: '0'")) << said.toStdString();
    EXPECT_TRUE(said.contains("Line 2, column 8: Resolution: '4MPX'")) << said.toStdString();
    // The planner's person has no command line, so the reason must not point to an option of one.
    EXPECT_FALSE(said.contains("--list")) << said.toStdString();
    EXPECT_EQ(session_.site(), opened_);

    // Without a heading the recorder is the thirteenth field: "Mast", a tab, "2" and eleven tabs
    // fill columns 1 to 17, so the name starts at 18. The other cells are valid here, which leaves
    // the unknown recorders as the fault in both lines.
    const QString recorders =
        paste("Mast\t2\t\t\t\t\t\t\t\t\t\t\tEast\nRoof\t1\t\t\t\t\t\t\t\t\t\t\tWest\n");
    EXPECT_TRUE(recorders.contains("Line 1, column 18: recorder: 'East'"))
        << recorders.toStdString();
    EXPECT_TRUE(recorders.contains("Line 2, column 18: recorder: 'West'"))
        << recorders.toStdString();
    EXPECT_EQ(session_.site(), opened_);
}

TEST_F(SiteEditorTest, CopiedRowsPasteBackAsTheSameGroups) {
    groups_->setFocus();
    groups_->setCurrentIndex(groups_->model()->index(1, 0));
    // Extends the selection from row 1 to row 2, which also becomes the current row, so the paste
    // lands at rows 3 and 4.
    QTest::keyClick(groups_, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(groups_, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    // The copy carries a heading with the document's field names, so pasting it back does not
    // depend on the order of the columns.
    EXPECT_TRUE(copied.startsWith("name\tcameras\t"));

    EXPECT_EQ(paste(copied), "");
    ASSERT_EQ(session_.site().groups.size(), 5U);
    // Whole groups are compared: a field lost on its way through the clipboard would show here.
    EXPECT_EQ(session_.site().groups[3], opened_.groups[1]);
    EXPECT_EQ(session_.site().groups[4], opened_.groups[2]);
}

TEST_F(SiteEditorTest, RowKeysAddDuplicateMoveAndDelete) {
    groups_->setFocus();
    groups_->setCurrentIndex(groups_->model()->index(0, 0));
    QTest::keyClick(groups_, Qt::Key_Insert);
    ASSERT_EQ(session_.site().groups.size(), 4U);
    EXPECT_EQ(session_.site().groups[1].name, "Group 2");
    EXPECT_EQ(session_.site().groups[1].recorder, "North");
    EXPECT_EQ(groups_->currentIndex().row(), 1);

    // The duplicate goes below its original and keeps the name, since group names need not differ.
    // It becomes the current row, at index 2.
    QTest::keyClick(groups_, Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(session_.site().groups.size(), 5U);
    EXPECT_EQ(session_.site().groups[2].name, "Group 2");

    // Two moves take the duplicate from row 2 to row 0, past the first "Group 2" and then past
    // Gate. Ctrl+Shift+Down below then moves it back under Gate.
    QTest::keyClick(groups_, Qt::Key_Up, Qt::AltModifier);
    QTest::keyClick(groups_, Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(session_.site().groups[0].name, "Group 2");
    EXPECT_EQ(session_.site().groups[1].name, "Gate");
    QTest::keyClick(groups_, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(session_.site().groups[1].name, "Group 2");

    QTest::keyClick(groups_, Qt::Key_Delete);
    EXPECT_EQ(session_.site().groups.size(), 4U);
    // The duplicate was deleted, and the group added first has moved up into its place.
    EXPECT_EQ(session_.site().groups[1].name, "Group 2");
    // One insertion, one duplication, three moves and one deletion.
    EXPECT_EQ(session_.undoStack()->count(), 6);
    while (session_.undoStack()->canUndo()) {
        session_.undoStack()->undo();
    }
    EXPECT_EQ(session_.site(), opened_);
}

TEST_F(SiteEditorTest, RecordersAreEditedInTheirOwnTable) {
    typeInCell(recorders_, 0, 0, "Basement");
    // Rows 0 and 2 both belong to the renamed recorder, so both must show the new name.
    EXPECT_EQ(shown(0, Column(GroupField::Recorder)), "Basement");
    EXPECT_EQ(shown(2, Column(GroupField::Recorder)), "Basement");

    typeInCell(recorders_, 1, 0, "Basement");
    EXPECT_TRUE(Editing(recorders_));
    EXPECT_TRUE(message().contains("own")) << message().toStdString();
    // Closes the refused editor, so that the Delete key below reaches the table.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    // Delete in the recorders table deletes the recorder, never groups out of sight.
    recorders_->setCurrentIndex(recorders_->model()->index(0, 0));
    // Queued ahead of the key, since the renamed recorder still has two groups and its deletion
    // raises a question.
    answerNextBox(QMessageBox::Yes);
    QTest::keyClick(recorders_, Qt::Key_Delete);
    ASSERT_EQ(session_.site().recorders.size(), 1U);
    EXPECT_EQ(session_.site().groups.size(), 3U);
    EXPECT_EQ(shown(0, Column(GroupField::Recorder)), "South");

    auto actions = editor_->rowActions();
    // Looks the action up by object name, which does not change with the language shown.
    const auto add =
        std::ranges::find(actions, QString("Planner.Action.AddRecorder"), &QAction::objectName);
    ASSERT_NE(add, actions.end());
    (*add)->trigger();
    EXPECT_EQ(session_.site().recorders.size(), 2U);
}

// A recorder's groups move when it goes: the person is asked first, told how many go where.
TEST_F(SiteEditorTest, DeletingARecorderThatRecordsGroupsAsksFirst) {
    recorders_->setFocus();
    recorders_->setCurrentIndex(recorders_->model()->index(0, 0));
    const auto cancelled = answerNextBox(QMessageBox::Cancel);
    QTest::keyClick(recorders_, Qt::Key_Delete);
    // Two groups, Gate and Dock, record on North, and South is the recorder that would take them.
    EXPECT_TRUE(cancelled->contains("North: 2")) << cancelled->toStdString();
    EXPECT_TRUE(cancelled->contains("South?")) << cancelled->toStdString();
    EXPECT_EQ(session_.site(), opened_);

    // The offscreen platform gives the window back no activation after a box.
    editor_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor_.get()));
    const auto confirmed = answerNextBox(QMessageBox::Yes);
    QTest::keyClick(recorders_, Qt::Key_Delete);
    EXPECT_FALSE(confirmed->isEmpty());
    ASSERT_EQ(session_.site().recorders.size(), 1U);
    EXPECT_EQ(shown(2, Column(GroupField::Recorder)), "South");

    // A recorder that records nothing goes without a question.
    session_.undoStack()->undo();
    session_.addRecorder(2);
    recorders_->setCurrentIndex(recorders_->model()->index(2, 0));
    editor_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor_.get()));
    // Cancel on purpose: had a question come up, the recorder would have been kept and the count
    // below would be 3.
    const auto unasked = answerNextBox(QMessageBox::Cancel);
    QTest::keyClick(recorders_, Qt::Key_Delete);
    EXPECT_TRUE(unasked->isEmpty()) << unasked->toStdString();
    EXPECT_EQ(session_.site().recorders.size(), 2U);
}

TEST_F(SiteEditorTest, NameAndRetentionFollowTheSiteAndItsUndo) {
    auto* name = editor_->findChild<QLineEdit*>("siteName");
    auto* days = editor_->findChild<QSpinBox*>("retentionDays");
    QTest::keyClick(editor_.get(), Qt::Key_N, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), name);
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(name, "Harbour");
    EXPECT_EQ(session_.site().name, "Harbour");
    // Replacing the name takes one key press per letter, yet the letters merge into a single undo
    // step.
    EXPECT_EQ(session_.undoStack()->count(), 1);
    // The field's own undo, which takes Ctrl+Z while it has the focus, changes the site too.
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    // Compares the site with the field instead of a fixed name, because how much one Ctrl+Z takes
    // back is up to the line edit.
    EXPECT_EQ(session_.site().name, name->text().toStdString());
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(session_.site().name, "Harbour");

    QTest::keyClick(editor_.get(), Qt::Key_T, Qt::AltModifier);
    // The focus lands on the line edit inside the spin box, not on the spin box itself.
    ASSERT_TRUE(days->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(days->value(), 30);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "0");
    // Zero stands for no target and is stored as an absent value, not as 0 days.
    EXPECT_EQ(session_.site().retentionDays, std::nullopt);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The words for zero are checked after Tab has left the field.
    EXPECT_EQ(days->text(), "No target retention");
    EXPECT_EQ(shown(0, GroupTableModel::TargetStorageColumn), "");

    session_.undoStack()->undo();
    EXPECT_EQ(days->value(), 30);
    // The first undo restored the days. This one restores the name in full, so the field's own
    // undo and redo left no further steps behind.
    session_.undoStack()->undo();
    EXPECT_EQ(name->text(), "Depot");
    EXPECT_EQ(session_.site(), opened_);
}

// A site's name ends at the most characters a saved site may give it, as the field shows.
TEST_F(SiteEditorTest, TheSiteNameStopsAtItsLimit) {
    auto* name = editor_->findChild<QLineEdit*>("siteName");
    name->setFocus();
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    // Seventy characters are more than the limit. The surplus is dropped by the field, so the
    // field and the site must end up equal.
    QTest::keyClicks(name, QString(70, QLatin1Char('n')));
    EXPECT_EQ(session_.site().name, std::string(kMaxNameCharacters, 'n'));
    EXPECT_EQ(name->text().toStdString(), session_.site().name);
}

TEST_F(SiteEditorTest, EveryControlHasANameAndTabGoesControlByControl) {
    const char* controls[] = {"siteName", "retentionDays", "headroom", "groupsTable",
                              "recordersTable"};
    for (const char* control : controls) {
        auto* widget = editor_->findChild<QWidget*>(control);
        ASSERT_NE(widget, nullptr) << control;
        EXPECT_FALSE(widget->accessibleName().isEmpty()) << control;
        // An ampersand marks the shortcut letter in a caption; a screen reader should not be given
        // it.
        EXPECT_FALSE(widget->accessibleName().contains('&')) << control;
    }
    editor_->findChild<QWidget*>("siteName")->setFocus();
    // The first Tab goes to the retention days and the second to the headroom.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), editor_->findChild<QWidget*>("headroom"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), groups_);
    // Tab leaves the table instead of moving to the next cell, so a keyboard user is not led
    // through each cell of a long site.
    QTest::keyClick(groups_, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), recorders_);
}

}  // namespace
}  // namespace morvane
