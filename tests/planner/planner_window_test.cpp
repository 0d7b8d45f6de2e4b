/*
 * Drives a real planner window with key presses, menu actions, drops and modal boxes, and checks
 * what it leaves on screen, in the site and on disk. A modal box holds up the call that brought
 * it, so a test queues its answers first and then triggers the action; the answers run from timers
 * inside the box's own event loop. PlannerWindowTest gives each test a temporary folder and a
 * shown window. The later tests put markup into names, cells, file names and captions, gather each
 * text with its format as a Seen, and compare what a reader would see with what was written, while
 * a probe tells whether the image named there was read.
 */
#include "planner/planner_window.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QUndoStack>
#include <QWindow>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <vector>

#include "failing_file_calls.h"
#include "file_open_probe.h"
#include "localisation/multi_language.h"
#include "localisation/program_directory.h"
#include "planner/group_table_model.h"
#include "planner/language_choice.h"
#include "planner/planner_texts.h"
#include "planner/recent_files.h"
#include "planner/site_file.h"
#include "planner/site_session.h"
#include "planning/site_document.h"

namespace morvane {
namespace {

// The macro is a string literal and joins with the file name at compile time. Tests that save with
// Ctrl+S do so on a copy in their own folder, so the fixture stays fit for the tests that compare
// with it.
const QString kNorthCampus = QStringLiteral(MORVANE_PLANNER_FIXTURES "/north_campus.morvane");
// windowTitle() gives the text as it was set, with the "[*]" still in it, whether or not there are
// changes. Comparisons with this ending therefore say nothing of the unsaved mark, which is
// checked with isWindowModified().
const QString kTitleEnd = QStringLiteral("[*] — Morvane Site Planner");

// A file that cannot be opened gives an empty array, just as an empty file does.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using Answer = std::function<void(QWidget*)>;

// Answers the modal boxes one after the other as each comes up, the way a person would.
void AnswerModals(std::vector<Answer> answers, int triesLeft = 500) {
    // Ends the chain: each answered box queues the rest of the list, until nothing is left of it.
    if (answers.empty()) {
        return;
    }
    // The timer fires in whichever event loop is running, so the caller goes on to open the box
    // and the answer reaches it from inside. The list is moved into the lambda and from there into
    // the next call, which is why the lambda is mutable.
    QTimer::singleShot(10, [answers = std::move(answers), triesLeft]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            // With 500 tries 10 ms apart, a box has about five seconds to come up. After that the
            // test fails here and the answers still queued are dropped. The count starts afresh
            // for each box.
            if (triesLeft == 0) {
                ADD_FAILURE() << "no modal box came up";
                return;
            }
            AnswerModals(std::move(answers), triesLeft - 1);
            return;
        }
        // The next answer is queued only once this one has returned, so an answer must not itself
        // wait in a second box. A click that closes its box is fine: the box is then no longer
        // visible, and the next try passes over it until another one comes up.
        const Answer answer = answers.front();
        answers.erase(answers.begin());
        answer(modal);
        AnswerModals(std::move(answers));
    });
}

// Presses one of a message box's buttons, keeping the box's text.
Answer PressButton(QMessageBox::StandardButton button, QString* text = nullptr) {
    // The answer runs later, from a timer, so the string behind text must outlive the box. A
    // failed ASSERT_NE leaves the lambda only, not the test that queued it.
    return [button, text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr) << modal->metaObject()->className();
        // Read before the click, which closes the box.
        if (text != nullptr) {
            *text = box->text();
        }
        box->button(button)->click();
    };
}

// Clicks the file dialog's button of that role, as a person does.
void ClickFileDialogButton(QFileDialog& dialog, QDialogButtonBox::ButtonRole role) {
    // This name, and fileNameEdit below, belong to the children of Qt's own file dialog. A dialog
    // of the desktop's would have neither, so these helpers need the window to use Qt's.
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(buttons, nullptr);
    const QList<QAbstractButton*> all = buttons->buttons();
    // Looked up by role because a button's words change with the language and with what the dialog
    // is for, such as opening or saving.
    const auto found = std::ranges::find(
        all, role, [buttons](QAbstractButton* button) { return buttons->buttonRole(button); });
    ASSERT_NE(found, all.end());
    QTest::mouseClick(*found, Qt::LeftButton);
}

// Goes to the file's folder in the file dialog, types its name and presses Enter. The names are
// new in their folders, so no completion comes up to take the key.
Answer ChooseFileName(const QString& path) {
    // The path is captured by value, as the answer runs after the caller's string may be gone. The
    // folder is set directly and just the bare name is typed, so a name given without its
    // extension reaches the window that way: "yard" is typed as "yard", and adding ".morvane" is
    // left to the window.
    return [path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
        const QFileInfo file(path);
        dialog->setDirectory(file.path());
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        // Saving may propose a name; without this the typed one would be added to it.
        name->clear();
        QTest::keyClicks(name, file.fileName());
        QTest::keyClick(name, Qt::Key_Return);
    };
}

// Leaves through the dialog's reject button rather than by closing it from code, so the window
// sees what a person's Cancel gives.
Answer CancelFileDialog() {
    return [](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
        ClickFileDialogButton(*dialog, QDialogButtonBox::RejectRole);
    };
}

// Waits until a modal box comes up and answers it as answer does; false when none came up.
bool AnswerWhenAsked(const Answer& answer) {
    bool asked = false;
    // The flag is set before the answer runs, so a box that turns out to be of the wrong kind
    // still counts as having come up, and the answer's own assertion reports what was wrong with
    // it.
    AnswerModals({[&asked, answer](QWidget* modal) {
        asked = true;
        answer(modal);
    }});
    // Set above the five seconds or so that AnswerModals keeps trying, since its timers hold a
    // reference to the local flag and should have ended by the time this returns.
    return QTest::qWaitFor([&asked] { return asked; }, 6000);
}

// Closes whatever modal box comes up within the time; true when one did.
bool AskedWithin(int milliseconds) {
    // For tests that expect silence: the full time is waited even after a box came up, because
    // only its end shows that none did. The timer goes on firing, so a second box is closed too
    // and cannot hold up the wait.
    bool asked = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&asked] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            asked = true;
            modal->close();
        }
    });
    closer.start(10);
    QTest::qWait(milliseconds);
    return asked;
}

// This button is found by its object name because PressButton takes standard buttons only, and
// this one is the window's own.
Answer PressSaveAs() {
    return [](QWidget* modal) {
        auto* button = modal->findChild<QPushButton*>(QStringLiteral("saveAsButton"));
        ASSERT_NE(button, nullptr);
        button->click();
    };
}

// The fixture under another name, written out as a full document. It reads as a valid site, so a
// test can put it on disk as the work of another program and tell by the name whose version it
// sees.
QByteArray SiteNamed(const std::string& name) {
    Site site = ReadSiteFile(kNorthCampus.toStdString()).site;
    site.name = name;
    return QByteArray::fromStdString(SiteDocumentText(site));
}

class PlannerWindowTest : public ::testing::Test {
protected:
    PlannerWindowTest() {
        // Settings opened from here on are read and written in the test's folder, not in the
        // user's own, so what a window remembers does not outlive the test.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
        window_.show();
        // EXPECT rather than ASSERT, since the ASSERT macros return from the function and cannot
        // be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    QString Path(const QString& name) const { return folder_.filePath(name); }

    // Overwrites a file that is already there, which the tests use to change one while the window
    // has it open. A folder in the name must exist. The QFile closes as it goes out of scope, so
    // the bytes are written out when the caller gets the path.
    QString WriteFile(const QString& name, const QByteArray& bytes) const {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // Shortcuts reach the active window only, which a closed dialog may have left inactive.
    void PressKeys(QKeyCombination keys) {
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        // The shortcut's action runs inside this call, together with the boxes it brings up.
        // Answers must therefore be queued before PressKeys; queued after it, they would never be
        // reached.
        QTest::keySequence(&window_, QKeySequence(keys));
    }

    // Found by object name, as an action's text changes with the language and, for undo and redo,
    // with the step. An unknown name gives null.
    QAction* Action(const char* name) const {
        return window_.findChild<QAction*>(QLatin1String(name));
    }

    // Declared before the window so that it is made first and removed last: the folder is still
    // there while the window is being destroyed.
    QTemporaryDir folder_;
    PlannerWindow window_;
};

TEST_F(PlannerWindowTest, TheTitleMarksChangesUntilUndoneOrSaved) {
    EXPECT_EQ(window_.windowTitle(), QStringLiteral("Untitled site") + kTitleEnd);
    EXPECT_FALSE(window_.isWindowModified());

    const QString path = WriteFile(QStringLiteral("north.morvane"), FileBytes(kNorthCampus));
    ASSERT_TRUE(window_.openFile(path));
    EXPECT_EQ(window_.windowTitle(), QStringLiteral("north.morvane") + kTitleEnd);
    EXPECT_FALSE(window_.isWindowModified());

    // The mark follows the place in the undo history, not the mere fact of an edit: undo returns
    // to the step the file was opened at and clears it, redo leaves that step and sets it again,
    // and saving makes the current step the unmarked one.
    window_.session()->setSiteName(QStringLiteral("South campus"));
    EXPECT_TRUE(window_.isWindowModified());
    PressKeys(Qt::CTRL | Qt::Key_Z);
    EXPECT_FALSE(window_.isWindowModified());
    PressKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    EXPECT_TRUE(window_.isWindowModified());

    PressKeys(Qt::CTRL | Qt::Key_S);
    EXPECT_FALSE(window_.isWindowModified());
    EXPECT_EQ(ReadSiteFile(path.toStdString()).site.name, "South campus");
}

// A file name may hold any character but "/": the title shows it in one line, in its order, and
// its own "[*]" as written, not as the unsaved mark.
TEST_F(PlannerWindowTest, TheTitleShowsAFileNameAsWrittenInOneLineAndInOrder) {
    // Holds a right-to-left override after the "a", then a literal "[*]", an escape and a line
    // feed. The title is to drop the three characters that would turn or break it and keep the
    // rest: "ab[*].morvane".
    const QString name = QStringLiteral("a\u202Eb[*]\x1b\n.morvane");
    ASSERT_TRUE(window_.openFile(WriteFile(name, FileBytes(kNorthCampus))));
    // The native window holds the title with the unsaved mark already resolved, as a star or as
    // nothing. windowTitle() would still hold the placeholder and could not tell it from the
    // file's own "[*]".
    const QWindow& shown = *window_.windowHandle();
    EXPECT_EQ(shown.title().toStdString(), "ab[*].morvane — Morvane Site Planner");
    window_.session()->setSiteName(QStringLiteral("South campus"));
    EXPECT_EQ(shown.title().toStdString(), "ab[*].morvane* — Morvane Site Planner");
}

TEST_F(PlannerWindowTest, ARefusedFileLeavesTheSiteAndTitleAsTheyWere) {
    ASSERT_TRUE(window_.openFile(kNorthCampus));
    // The edit makes sure there is something to lose. Only one box is answered below, so the
    // refusal has to come without a question about unsaved changes before it.
    window_.session()->setSiteName(QStringLiteral("Edited"));
    const Site before = window_.session()->site();
    const QString title = window_.windowTitle();

    const QString bad = WriteFile(QStringLiteral("bad.morvane"),
                                  "{\"morvane_site\": 1,\n\"retention_days\": 9999}\n");
    QString message;
    AnswerModals({PressButton(QMessageBox::Ok, &message)});
    EXPECT_FALSE(window_.openFile(bad));

    EXPECT_TRUE(message.contains(bad + QStringLiteral(":2:19:"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("retention_days"))) << message.toStdString();
    EXPECT_EQ(window_.session()->site(), before);
    EXPECT_EQ(window_.windowTitle(), title);
    EXPECT_TRUE(window_.isWindowModified());
}

TEST_F(PlannerWindowTest, APipeIsRefusedInsteadOfWaitedFor) {
    const QString pipe = Path(QStringLiteral("pipe.morvane"));
    // Opening a pipe that nobody writes to would wait without end, so a window that tried to read
    // it would hang here rather than fail.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QString message;
    AnswerModals({PressButton(QMessageBox::Ok, &message)});
    EXPECT_FALSE(window_.openFile(pipe));
    EXPECT_TRUE(message.contains(pipe)) << message.toStdString();
    EXPECT_EQ(window_.session()->site(), Site{});
}

TEST_F(PlannerWindowTest, ClosingWithChangesAsksAndCancelKeepsTheWindow) {
    window_.session()->setSiteName(QStringLiteral("Unsaved"));
    AnswerModals({PressButton(QMessageBox::Cancel)});
    // close() gives false when the window turned the close event down, which is how Cancel shows.
    EXPECT_FALSE(window_.close());
    EXPECT_TRUE(window_.isVisible());

    AnswerModals({PressButton(QMessageBox::Discard)});
    EXPECT_TRUE(window_.close());
}

TEST_F(PlannerWindowTest, NewAsksFirstAndASaveThatFailsKeepsTheSite) {
    // A folder of its own for the site, so that it can be removed without taking the test's folder
    // and its settings along.
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("sites")));
    const QString path = WriteFile(QStringLiteral("sites/north.morvane"), FileBytes(kNorthCampus));
    ASSERT_TRUE(window_.openFile(path));
    window_.session()->setSiteName(QStringLiteral("Unsaved"));
    // Its folder is gone: saving there fails.
    ASSERT_TRUE(QDir(Path(QStringLiteral("sites"))).removeRecursively());

    // The notice that the file is gone has to be answered before Ctrl+N. Left for later, it could
    // come up among the boxes queued below and take an answer meant for another.
    ASSERT_TRUE(AnswerWhenAsked(PressButton(QMessageBox::Ok)));  // the file is gone

    QString refusal;
    // Three boxes follow each other: Save for the unsaved changes, Save again to write the missing
    // file anew, then Ok to the refusal, as the folder no longer exists. New must stop there and
    // leave the site alone.
    AnswerModals({PressButton(QMessageBox::Save), PressButton(QMessageBox::Save),
                  PressButton(QMessageBox::Ok, &refusal)});
    PressKeys(Qt::CTRL | Qt::Key_N);
    EXPECT_TRUE(refusal.contains(path)) << refusal.toStdString();
    EXPECT_EQ(window_.session()->site().name, "Unsaved");
    EXPECT_TRUE(window_.isWindowModified());
}

// Another planner saves the file this one has open: this one offers to read it again; kept as it
// is here, it asks before saving over the other's work, and saves over it only when told to.
TEST_F(PlannerWindowTest, AFileChangedOnDiskIsOfferedAgainAndNotOverwrittenUnasked) {
    const QString path = WriteFile(QStringLiteral("north.morvane"), FileBytes(kNorthCampus));
    ASSERT_TRUE(window_.openFile(path));
    {
        // The second window lives in this block only, so it is gone before the first one's offer
        // is waited for and cannot bring up a box of its own.
        PlannerWindow other;
        ASSERT_TRUE(other.openFile(path));
        other.session()->setSiteName(QStringLiteral("Saved by another planner"));
        other.findChild<QAction*>(QStringLiteral("saveAction"))->trigger();
    }
    QString offer;
    ASSERT_TRUE(AnswerWhenAsked(PressButton(QMessageBox::Yes, &offer)));
    EXPECT_TRUE(offer.contains(path)) << offer.toStdString();
    EXPECT_EQ(window_.session()->site().name, "Saved by another planner");
    EXPECT_FALSE(window_.isWindowModified());

    window_.session()->setSiteName(QStringLiteral("Mine"));
    QFile changed(path);  // written in place this time, as an editor may
    ASSERT_TRUE(changed.open(QIODevice::WriteOnly | QIODevice::Truncate));
    changed.write(SiteNamed("Theirs"));
    changed.close();
    ASSERT_TRUE(AnswerWhenAsked(PressButton(QMessageBox::No, &offer)));
    // Reading the file again would now throw away the unsaved name, so the offer has to warn of
    // it. The first offer came with nothing unsaved.
    EXPECT_TRUE(offer.contains(QStringLiteral("lose"))) << offer.toStdString();
    EXPECT_EQ(window_.session()->site().name, "Mine");

    QString question;
    // The No above keeps the site here but does not settle the save: the disk still holds
    // "Theirs", so Ctrl+S asks, and Cancel must leave both versions as they are.
    AnswerModals({PressButton(QMessageBox::Cancel, &question)});
    PressKeys(Qt::CTRL | Qt::Key_S);
    EXPECT_TRUE(question.contains(path)) << question.toStdString();
    EXPECT_EQ(ReadSiteFile(path.toStdString()).site.name, "Theirs");
    EXPECT_TRUE(window_.isWindowModified());

    AnswerModals({PressButton(QMessageBox::Save)});
    PressKeys(Qt::CTRL | Qt::Key_S);
    EXPECT_EQ(ReadSiteFile(path.toStdString()).site.name, "Mine");
    EXPECT_FALSE(window_.isWindowModified());
    // Its own save is nothing to tell of, nor to ask about the next time.
    EXPECT_FALSE(AskedWithin(600));
    // No answer is queued for this save. A question about the window's own earlier write would
    // hold the test up in its box.
    window_.session()->setSiteName(QStringLiteral("Mine again"));
    PressKeys(Qt::CTRL | Qt::Key_S);
    EXPECT_FALSE(window_.isWindowModified());
}

// The question waits for the dialog open at the time, rather than coming up over it.
TEST_F(PlannerWindowTest, AChangeSeenWhileADialogIsOpenIsOfferedOnceItCloses) {
    const QString path = WriteFile(QStringLiteral("north.morvane"), FileBytes(kNorthCampus));
    ASSERT_TRUE(window_.openFile(path));
    QWidget* shownOver = nullptr;
    // Captures by reference are fine here, as trigger() below does not return until the dialog has
    // closed and the locals are still alive.
    AnswerModals({[&](QWidget* dialog) {
        WriteFile(QStringLiteral("north.morvane"), SiteNamed("Theirs"));
        // Leaves the window time to notice the change while the dialog is still open.
        QTest::qWait(600);
        // Stays null when the dialog is still the topmost modal widget. It is set when another box
        // came up over it, which the check after trigger() reports.
        shownOver = QApplication::activeModalWidget() == dialog ? nullptr : dialog;
        CancelFileDialog()(dialog);
    }});
    Action("saveAsAction")->trigger();
    EXPECT_EQ(shownOver, nullptr);
    ASSERT_TRUE(AnswerWhenAsked(PressButton(QMessageBox::Yes)));
    EXPECT_EQ(window_.session()->site().name, "Theirs");
}

// A file removed while open is told of at once, and the site is kept as unsaved; saving asks
// before writing the file again, or saves it elsewhere.
TEST_F(PlannerWindowTest, AFileRemovedOnDiskIsToldOfAndWrittenAgainOnlyWhenSaid) {
    const QString path = WriteFile(QStringLiteral("north.morvane"), FileBytes(kNorthCampus));
    ASSERT_TRUE(window_.openFile(path));
    ASSERT_TRUE(QFile::remove(path));
    QString notice;
    ASSERT_TRUE(AnswerWhenAsked(PressButton(QMessageBox::Ok, &notice)));
    EXPECT_TRUE(notice.contains(path)) << notice.toStdString();
    EXPECT_TRUE(window_.isWindowModified());

    const QString elsewhere = Path(QStringLiteral("elsewhere.morvane"));
    // The question about the missing file has a button to save elsewhere; the file dialog that
    // follows takes the new name. The removed file must not come back, which is checked below.
    AnswerModals({PressSaveAs(), ChooseFileName(elsewhere)});
    PressKeys(Qt::CTRL | Qt::Key_S);
    EXPECT_EQ(window_.filePath(), elsewhere);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(window_.isWindowModified());

    // Takes the window's current file away again and keeps its bytes under the old name, so that
    // the file written anew can be compared with them.
    ASSERT_TRUE(QFile::rename(elsewhere, path));
    ASSERT_TRUE(AnswerWhenAsked(PressButton(QMessageBox::Ok)));
    QString question;
    AnswerModals({PressButton(QMessageBox::Save, &question)});
    PressKeys(Qt::CTRL | Qt::Key_S);
    EXPECT_TRUE(question.contains(elsewhere)) << question.toStdString();
    EXPECT_EQ(FileBytes(elsewhere), FileBytes(path));
    EXPECT_FALSE(window_.isWindowModified());
}

// Root may write any file: the window asks before it replaces one its owner may not write.
TEST_F(PlannerWindowTest, SavingOverAReadOnlySiteAsksFirst) {
    const QString path = WriteFile(QStringLiteral("north.morvane"), FileBytes(kNorthCampus));
    // Takes the write permission from the owner too. Reading is still allowed, so the site opens
    // as usual and the question comes at the save.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    ASSERT_TRUE(window_.openFile(path));
    window_.session()->setSiteName(QStringLiteral("Edited"));

    QString question;
    AnswerModals({PressButton(QMessageBox::Cancel, &question)});
    PressKeys(Qt::CTRL | Qt::Key_S);
    EXPECT_TRUE(question.contains(path)) << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("read-only"))) << question.toStdString();
    EXPECT_EQ(FileBytes(path), FileBytes(kNorthCampus));
    EXPECT_TRUE(window_.isWindowModified());

    AnswerModals({PressButton(QMessageBox::Yes)});
    PressKeys(Qt::CTRL | Qt::Key_S);
    EXPECT_EQ(ReadSiteFile(path.toStdString()).site.name, "Edited");
    EXPECT_FALSE(window_.isWindowModified());
    // Saving replaces the bytes but not the permissions: the owner still may not write the file.
    EXPECT_EQ(QFileInfo(path).permissions() & QFile::WriteOwner, 0);
}

// Bytes that never reached the disk are not saved: the old file stays, and so does the mark.
TEST_F(PlannerWindowTest, AFailedFlushIsAFailedSave) {
    const QString path = WriteFile(QStringLiteral("north.morvane"), FileBytes(kNorthCampus));
    ASSERT_TRUE(window_.openFile(path));
    window_.session()->setSiteName(QStringLiteral("Edited"));

    // While this object lives, the sync step of a save fails with EIO, which the refusal below
    // gives in words as "Input/output error".
    const testing::FailingFileCalls failing(testing::FailingFileCalls::Step::Sync, EIO);
    QString refusal;
    AnswerModals({PressButton(QMessageBox::Ok, &refusal)});
    PressKeys(Qt::CTRL | Qt::Key_S);
    EXPECT_EQ(refusal, path + QStringLiteral(": Input/output error"));
    EXPECT_EQ(FileBytes(path), FileBytes(kNorthCampus));
    EXPECT_TRUE(window_.isWindowModified());
    // Dot files are listed as well, so a temporary file left behind by the failed save would show
    // up here.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("north.morvane")}));
}

TEST_F(PlannerWindowTest, CancellingWhereToSaveKeepsTheSiteAndDiscardLetsItGo) {
    window_.session()->setSiteName(QStringLiteral("Unsaved"));
    // The site has no file yet, so Save leads to the file dialog. Cancelling there has to call off
    // the New as well, or the site would be lost without having been saved.
    AnswerModals({PressButton(QMessageBox::Save), CancelFileDialog()});
    PressKeys(Qt::CTRL | Qt::Key_N);
    EXPECT_EQ(window_.session()->site().name, "Unsaved");
    EXPECT_TRUE(window_.isWindowModified());

    AnswerModals({PressButton(QMessageBox::Discard)});
    PressKeys(Qt::CTRL | Qt::Key_N);
    Site empty;
    // After New the site names decimal units, so it is compared with an otherwise empty site that
    // has them set.
    empty.units = UnitBase::Decimal;
    EXPECT_EQ(window_.session()->site(), empty);
    EXPECT_FALSE(window_.isWindowModified());
}

TEST_F(PlannerWindowTest, APlanOpensUnsavedAndSaveAsksWhereAddingTheExtension) {
    const QString plan =
        WriteFile(QStringLiteral("cameras.csv"), "name,cameras,fps\nLobby,4,25\nYard,2,15\n");
    ASSERT_TRUE(window_.openFile(plan));
    EXPECT_EQ(window_.session()->site().groups.size(), 2U);
    // A plan is read into a new site rather than taken as the site's file. The site is untitled
    // and marked as unsaved from the start, and Ctrl+S asks where to save instead of writing over
    // the plan.
    EXPECT_EQ(window_.windowTitle(), QStringLiteral("Untitled site") + kTitleEnd);
    EXPECT_TRUE(window_.isWindowModified());

    AnswerModals({ChooseFileName(Path(QStringLiteral("yard")))});
    PressKeys(Qt::CTRL | Qt::Key_S);

    const QString saved = Path(QStringLiteral("yard.morvane"));
    EXPECT_EQ(window_.filePath(), saved);
    EXPECT_EQ(window_.windowTitle(), QStringLiteral("yard.morvane") + kTitleEnd);
    EXPECT_FALSE(window_.isWindowModified());
    EXPECT_EQ(ReadSiteFile(saved.toStdString()).site, window_.session()->site());
}

TEST_F(PlannerWindowTest, AJsonPlanOpensToo) {
    // A bare array of groups, without the site document's own keys, is taken as a plan. It brings
    // no recorders, and a group may leave out fields such as the frame rate.
    const QString plan =
        WriteFile(QStringLiteral("cameras.json"), "[{\"name\": \"Gate\", \"cameras\": 3}]");
    ASSERT_TRUE(window_.openFile(plan));
    ASSERT_EQ(window_.session()->site().groups.size(), 1U);
    EXPECT_EQ(window_.session()->site().groups[0].cameras, 3);
    EXPECT_TRUE(window_.session()->site().recorders.empty());
}

TEST_F(PlannerWindowTest, ADroppedFileOpens) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(kNorthCampus)});
    // A drag enters the window, then drops there.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window_, &enter);
    // Qt delivers a drop only to a widget that accepted the drag, so the answer to the first event
    // matters as much as the drop itself.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window_, &drop);
    // Waited for, since the file need not be open yet when the drop event returns.
    EXPECT_TRUE(QTest::qWaitFor([this] { return window_.filePath() == kNorthCampus; }));
    EXPECT_EQ(window_.session()->site().name, "North campus");
}

TEST_F(PlannerWindowTest, RecentFilesReopenAndAMissingOneIsDropped) {
    const QString gone = WriteFile(QStringLiteral("gone.morvane"), FileBytes(kNorthCampus));
    ASSERT_TRUE(window_.openFile(gone));
    ASSERT_TRUE(window_.openFile(kNorthCampus));
    QFile::remove(gone);

    auto* recent = window_.findChild<QMenu*>(QStringLiteral("recentMenu"));
    ASSERT_NE(recent, nullptr);
    ASSERT_GE(recent->actions().size(), 2);
    // The newest file comes first, so the removed one is the second entry. Opening it must fail,
    // take it off the list and leave the open site in place.
    EXPECT_EQ(recent->actions()[0]->data().toString(), kNorthCampus);
    EXPECT_EQ(recent->actions()[1]->data().toString(), gone);

    QString message;
    AnswerModals({PressButton(QMessageBox::Ok, &message)});
    recent->actions()[1]->trigger();
    EXPECT_TRUE(message.contains(gone)) << message.toStdString();
    // Asked of a new RecentFiles, not of the menu, so the entry has to be gone from the remembered
    // list as well.
    EXPECT_EQ(RecentFiles().files(), QStringList({kNorthCampus}));
    EXPECT_EQ(window_.filePath(), kNorthCampus);
}

TEST_F(PlannerWindowTest, TheReportIsExportedWhereChosenAndPrintingAsksFirst) {
    ASSERT_TRUE(window_.openFile(kNorthCampus));
    // Typed without an extension: "north" must be written as "north.pdf".
    AnswerModals({ChooseFileName(Path(QStringLiteral("north")))});
    Action("exportPdfAction")->trigger();
    QFile report(Path(QStringLiteral("north.pdf")));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_EQ(report.read(5), QByteArray("%PDF-"));

    QString asked;
    // The print dialog is not a message box, so PressButton would not do. Its class name is noted
    // and it is rejected, so that nothing is printed.
    AnswerModals({[&asked](QWidget* modal) {
        asked = QString::fromLatin1(modal->metaObject()->className());
        qobject_cast<QDialog*>(modal)->reject();
    }});
    PressKeys(Qt::CTRL | Qt::Key_P);
    EXPECT_EQ(asked, QStringLiteral("QPrintDialog"));
}

TEST_F(PlannerWindowTest, UnitsAreDecimalUntilBinaryIsChosen) {
    QAction* decimal = Action("decimalUnitsAction");
    QAction* binary = Action("binaryUnitsAction");
    ASSERT_NE(decimal, nullptr);
    ASSERT_NE(binary, nullptr);
    EXPECT_TRUE(decimal->isChecked());
    EXPECT_EQ(window_.session()->units(), UnitBase::Decimal);
    binary->trigger();
    EXPECT_FALSE(decimal->isChecked());
    EXPECT_EQ(window_.session()->units(), UnitBase::Binary);
    decimal->trigger();
    EXPECT_EQ(window_.session()->units(), UnitBase::Decimal);
}

TEST_F(PlannerWindowTest, TheUnitChoiceIsSavedWithTheSiteAndShownWhenOpened) {
    ASSERT_TRUE(window_.openFile(kNorthCampus));
    Action("binaryUnitsAction")->trigger();
    const QString saved = Path(QStringLiteral("binary.morvane"));
    AnswerModals({ChooseFileName(saved)});
    Action("saveAsAction")->trigger();
    EXPECT_TRUE(FileBytes(saved).contains("\n  \"units\": \"binary\",\n"));

    // Back to decimal first, so that the binary units seen after opening can only have come from
    // the file.
    Action("decimalUnitsAction")->trigger();
    ASSERT_TRUE(window_.openFile(saved));
    EXPECT_EQ(window_.session()->units(), UnitBase::Binary);
    EXPECT_TRUE(Action("binaryUnitsAction")->isChecked());
    // A document that names no units keeps those on screen.
    ASSERT_TRUE(window_.openFile(kNorthCampus));
    EXPECT_TRUE(Action("binaryUnitsAction")->isChecked());
}

// Chosen from the Language menu without touching Config.ini: the window speaks it at once and
// the next start speaks it too.
TEST_F(PlannerWindowTest, TheLanguageMenuSwitchesAtOnceAndIsRemembered) {
    // The language is shared by the whole program, so it is set back in a destructor, which also
    // runs when an ASSERT ends the test early. Otherwise later tests would look for English
    // captions in a German window.
    struct EnglishAfterwards {
        ~EnglishAfterwards() { CMultiLanguage::LoadLanguageSetting(ProgramDirectory()); }
    } englishAfterwards;
    ASSERT_TRUE(window_.openFile(kNorthCampus));
    window_.session()->setSiteName(QStringLiteral("Renamed"));
    auto* menu = window_.findChild<QMenu*>(QStringLiteral("languageMenu"));
    ASSERT_NE(menu, nullptr);
    QStringList names;
    for (const QAction* entry : menu->actions()) {
        names << entry->text();
    }
    for (const char* own : {"Deutsch", "English", "Français", "Русский", "简体中文"}) {
        EXPECT_TRUE(names.contains(QString::fromUtf8(own))) << own;
    }

    const QList<QAction*> entries = menu->actions();
    const auto german = std::ranges::find(entries, QStringLiteral("Deutsch"), &QAction::text);
    ASSERT_NE(german, entries.end());
    (*german)->trigger();
    EXPECT_TRUE((*german)->isChecked());
    EXPECT_EQ(window_.findChild<QMenu*>(QStringLiteral("fileMenu"))->title(), "&Datei");
    EXPECT_EQ(Action("saveAction")->text(), "&Speichern");
    // Only the start is compared, as the menu text goes on with the name of the step to undo. The
    // icon text, used on the tool bar, is the word alone.
    EXPECT_TRUE(Action("undoAction")->text().startsWith("&Rückgängig"))
        << Action("undoAction")->text().toStdString();
    EXPECT_EQ(Action("undoAction")->iconText(), "Rückgängig");
    EXPECT_TRUE(window_.windowTitle().contains("Standortplaner"));
    auto* groups = window_.findChild<QTableView*>(QStringLiteral("groupsTable"));
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(groups->model()->headerData(1, Qt::Horizontal).toString(), "Kameras");
    // The quality grade in a cell is translated too, not just the headers, so the model has to
    // give its data in the new language.
    EXPECT_EQ(groups->model()->index(0, 5).data().toString(), "Gut");
    EXPECT_EQ(window_.session()->site().name, "Renamed") << "the site and its history stay";
    EXPECT_TRUE(window_.session()->undoStack()->canUndo());

    // Stands in for the next start: the configured language is loaded first, then the remembered
    // choice is put over it.
    CMultiLanguage::LoadLanguageSetting(ProgramDirectory());
    ChooseRememberedLanguage();
    EXPECT_EQ(SpokenLanguage(), "German");
}

// A site never saved is offered its own name, as a file may be named.
TEST_F(PlannerWindowTest, SavingANewSiteProposesItsName) {
    // A slash cannot be in a file name and becomes "-", and leading dots are dropped: "../Depot
    // 2/3" gives "..-Depot 2-3" and then "-Depot 2-3". An empty name proposes nothing, rather than
    // a bare ".morvane".
    const std::pair<const char*, const char*> names[] = {
        {"North campus", "North campus.morvane"},
        {"../Depot 2/3", "-Depot 2-3.morvane"},
        {"", ""},
    };
    for (const auto& [site, file] : names) {
        window_.session()->setSiteName(QString::fromUtf8(site));
        // Not empty, because the last case expects an empty proposal and would otherwise pass even
        // if the dialog was never read.
        QString proposed = QStringLiteral("none");
        AnswerModals({[&proposed](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            proposed = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            ClickFileDialogButton(*dialog, QDialogButtonBox::RejectRole);
        }});
        Action("saveAsAction")->trigger();
        EXPECT_EQ(proposed, QString::fromUtf8(file)) << site;
    }
}

// The menu names the step undone; the tool bar keeps its word, so its buttons stay in place.
TEST_F(PlannerWindowTest, TheToolBarKeepsItsPlaceAsTheUndoStepChanges) {
    auto* tools = window_.findChild<QToolBar*>(QStringLiteral("mainToolBar"));
    ASSERT_NE(tools, nullptr);
    QWidget* undo = tools->widgetForAction(Action("undoAction"));
    ASSERT_NE(undo, nullptr);
    // The size hint is compared rather than the width on screen, since it changes at once with the
    // button's text, without waiting for a new layout.
    const int width = undo->sizeHint().width();
    EXPECT_FALSE(Action("undoAction")->isEnabled());
    window_.session()->setRetentionDays(90);
    EXPECT_TRUE(Action("undoAction")->isEnabled());
    EXPECT_EQ(Action("undoAction")->text(), "&Undo Change the target retention");
    EXPECT_EQ(undo->sizeHint().width(), width);
    Action("undoAction")->trigger();
    // A new site has no target retention, so undo has to take the value away, not set it to zero.
    EXPECT_EQ(window_.session()->site().retentionDays, std::nullopt);
    EXPECT_EQ(Action("redoAction")->text(), "&Redo Change the target retention");
}

// F1 says what a grade means for a common camera, in the figures the table gives.
TEST_F(PlannerWindowTest, F1ShowsAQuickStartWithWhatEachGradeStreams) {
    QString text;
    AnswerModals({PressButton(QMessageBox::Ok, &text)});
    PressKeys(Qt::Key_F1);
    // Only the Good grade is held to a figure. For Worst and Excellent it is enough that they are
    // listed.
    for (const char* part : {"Insert", "1080P camera at 25 fps in H264",
                             "Worst: ", "Good: 4.19 Mbit/s", "Excellent: ", "bays"}) {
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part << "\n" << text.toStdString();
    }
}

TEST_F(PlannerWindowTest, ARecorderIsAddedByItsShortcutOrTheToolBar) {
    ASSERT_TRUE(window_.openFile(kNorthCampus));
    const std::size_t before = window_.session()->site().recorders.size();
    PressKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_Insert);
    EXPECT_EQ(window_.session()->site().recorders.size(), before + 1);
    auto* tools = window_.findChild<QToolBar*>(QStringLiteral("mainToolBar"));
    ASSERT_NE(tools, nullptr);
    const QList<QAction*> buttons = tools->actions();
    // Searched among the tool bar's own actions, not in the whole window, so the test fails if the
    // button is missing from the bar although the menu still has the entry.
    const auto add = std::ranges::find(buttons, QStringLiteral("Planner.Action.AddRecorder"),
                                       &QAction::objectName);
    ASSERT_NE(add, buttons.end());
    (*add)->trigger();
    EXPECT_EQ(window_.session()->site().recorders.size(), before + 2);
}

// The next window opens as the last was left: its size, the results' share and the units.
TEST_F(PlannerWindowTest, TheWindowsSizeSplitterAndUnitsAreRemembered) {
    Action("binaryUnitsAction")->trigger();
    window_.resize(900, 640);
    auto* splitter = window_.findChild<QSplitter*>(QStringLiteral("siteSplitter"));
    ASSERT_NE(splitter, nullptr);
    splitter->setSizes({600, 300});
    // Read back because a splitter fits the sizes asked for to the room it has and to its panes'
    // minimums. The next window is compared with what was really in place, not with 600 and 300.
    const QList<int> sizes = splitter->sizes();
    window_.close();

    PlannerWindow next;
    next.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
    EXPECT_EQ(next.size(), QSize(900, 640));
    EXPECT_EQ(next.findChild<QSplitter*>(QStringLiteral("siteSplitter"))->sizes(), sizes);
    EXPECT_EQ(next.session()->units(), UnitBase::Binary);
    EXPECT_TRUE(next.findChild<QAction*>(QStringLiteral("binaryUnitsAction"))->isChecked());
}

// A site's totals wrap in the results instead of widening the window past its screen, which would
// then be laid out again at each width the window system gave it.
TEST_F(PlannerWindowTest, OpeningASiteKeepsTheWindowsSizeAndFitsItsScreen) {
    const QSize before = window_.size();
    ASSERT_TRUE(window_.openFile(kNorthCampus));
    // Opening a site changes texts and posts layout requests. They have to be handled before the
    // size is compared, or a window about to grow would still pass.
    QCoreApplication::processEvents();
    EXPECT_EQ(window_.size(), before);
    EXPECT_LE(window_.minimumSizeHint().width(), window_.screen()->availableSize().width());
    const auto* totals = window_.findChild<QLabel*>(QStringLiteral("siteTotals"));
    ASSERT_NE(totals, nullptr);
    // A wrapping label needs more height the narrower it is. At its present width it must need no
    // more than it has, or its last lines would not be seen.
    EXPECT_LE(totals->heightForWidth(totals->width()), totals->height()) << "totals cut";
}

TEST_F(PlannerWindowTest, EveryMenuEntryHasAShortcutLetter) {
    for (const char* name :
         {"newAction", "openAction", "saveAction", "saveAsAction", "exportPdfAction", "printAction",
          "quitAction", "undoAction", "redoAction", "decimalUnitsAction", "binaryUnitsAction",
          "quickStartAction", "aboutAction"}) {
        QAction* action = Action(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_TRUE(action->text().contains(QLatin1Char('&'))) << name;
    }
}

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

// Markup in a name, a pasted cell or a file name (so no "/"). It names an image in the current
// folder, which a text shown as rich text would read; the test's folder is the current folder.
const QString kMarkup = QStringLiteral("<img src=\"probe.png\"> & <b>x");

// A text together with how its widget was told to read it, because the same string is plain in one
// format and markup in another. The default is the one a QLabel starts with.
struct Seen {
    QString text;
    Qt::TextFormat format = Qt::AutoText;
};

// What a person reads of a text: Qt reads as markup an AutoText that looks like markup.
QString Shown(const Seen& seen) {
    const bool rich = seen.format == Qt::RichText ||
                      (seen.format == Qt::AutoText && Qt::mightBeRichText(seen.text));
    if (!rich) {
        return seen.text;
    }
    // The conversion drops the tags as a screen would: bold markup around an x comes out as a
    // plain x. A text wrongly read as markup thus no longer contains the markup, and the callers'
    // check fails. Markup that was escaped comes back as written.
    QTextDocument document;
    document.setHtml(seen.text);
    return document.toPlainText();
}

Seen SeenIn(const QLabel& label) {
    return {label.text(), label.textFormat()};
}

// The tool tip on screen, as the label that shows it.
Seen ToolTipShown() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // Qt's tool tip label is a private class, so it is known by its class name only; it
        // derives from QLabel, which makes the cast below hold.
        if (top->inherits("QTipLabel") && top->isVisible()) {
            return SeenIn(*qobject_cast<QLabel*>(top));
        }
    }
    // No tool tip gives an empty text, which fails the search for the markup, so a missing tip
    // does not pass for a harmless one.
    return {};
}

// The tool tip a person gets resting the pointer at a point of the widget.
Seen ToolTipAt(QWidget& widget, QPoint at) {
    // Sent directly, so the tip comes up within sendEvent and there is no delay to wait out. The
    // event carries both the point in the widget and the same point on the screen.
    QHelpEvent event(QEvent::ToolTip, at, widget.mapToGlobal(at));
    QApplication::sendEvent(&widget, &event);
    const Seen seen = ToolTipShown();
    QToolTip::hideText();
    return seen;
}

Seen ToolTipOfCell(QTableView& table, int row, int column) {
    // The rectangle is in the viewport's coordinates, so the event goes to the viewport, not to
    // the table. The cell has to be scrolled into view first, or its centre may lie outside.
    const QRect cell = table.visualRect(table.model()->index(row, column));
    return ToolTipAt(*table.viewport(), cell.center());
}

Answer KeepMessageBox(Seen& seen) {
    // Unlike PressButton this keeps the text's format as well, and it clicks the first button, as
    // the boxes read here differ in the buttons they have. The caller's Seen must outlive the box.
    return [&seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr) << modal->metaObject()->className();
        seen = {box->text(), box->textFormat()};
        box->buttons().constFirst()->click();
    };
}

// Built through Qt's JSON classes, which escape the quotes in a markup name. The one group records
// to the first recorder. With the same name given twice the document is refused, and the refusal
// quotes that name.
QByteArray SiteWithRecorders(const QString& first, const QString& second) {
    QJsonArray recorders;
    for (const QString& name : {first, second}) {
        recorders.append(QJsonObject{{"name", name}, {"disk", "8TB"}, {"disks", 4}});
    }
    const QJsonObject group{{"name", "Gate"}, {"cameras", 2}, {"bitrate", 4}, {"recorder", first}};
    return QJsonDocument(QJsonObject{{"morvane_site", 1},
                                     {"groups", QJsonArray{group}},
                                     {"recorders", recorders}})
        .toJson();
}

// The window in the test's folder, with a probe on the image the markup names.
class HostileText : public PlannerWindowTest {
public:
    // Public, unlike the fixture's own members, because the functions that bring markup on screen
    // are free functions and get the test as an argument.
    PlannerWindow& window() { return window_; }
    QString writeFile(const QString& name, const QByteArray& bytes) const {
        return WriteFile(name, bytes);
    }

    QTableView& table(const char* name) {
        auto* table = window_.findChild<QTableView*>(QLatin1String(name));
        EXPECT_NE(table, nullptr) << name;
        return *table;
    }

    void openSiteWithRecorderNamed(const QString& name) {
        const QString path = WriteFile(QStringLiteral("site.morvane"),
                                       SiteWithRecorders(name, QStringLiteral("spare")));
        ASSERT_TRUE(window_.openFile(path));
    }

protected:
    // The markup names its image without a folder, so a text read as rich text would look for it
    // in the current folder. That has to be the folder the probe watches, or the probe would see
    // nothing.
    HostileText() : probe_(Path(QStringLiteral("probe.png"))) { QDir::setCurrent(folder_.path()); }
    ~HostileText() override { QDir::setCurrent(startFolder_); }

    // Initialised before the constructor's body changes the current folder. The destructor goes
    // back there before the base class removes the temporary one, so the program is not left in a
    // folder that is gone.
    const QString startFolder_ = QDir::currentPath();
    FileOpenProbe probe_;
};

// One way for outside text to reach the screen. The name becomes the end of the test's name, so it
// may hold only letters, digits and underscores.
struct HostilePlace {
    const char* name;
    // Brings the markup on screen and gives each text that shows it.
    std::vector<Seen> (*show)(HostileText& test);
};

class HostileTextPlaces : public HostileText, public ::testing::WithParamInterface<HostilePlace> {};

std::vector<Seen> RefusedFile(HostileText& test) {
    // Both recorders get the same name, which the document refuses, and the refusal has to quote
    // it.
    const QString path =
        test.writeFile(QStringLiteral("twice.morvane"), SiteWithRecorders(kMarkup, kMarkup));
    Seen refusal;
    AnswerModals({KeepMessageBox(refusal)});
    EXPECT_FALSE(test.window().openFile(path));
    return {refusal};
}

std::vector<Seen> RefusedPaste(HostileText& test) {
    // The markup stands in the column for the number of cameras, where it cannot be read as a
    // number. It holds no tab or line break, so it stays one cell.
    QApplication::clipboard()->setText(QStringLiteral("name\tcameras\nGate\t") + kMarkup);
    Seen refusal;
    AnswerModals({KeepMessageBox(refusal)});
    test.window().findChild<QAction*>(QStringLiteral("Planner.Action.Paste"))->trigger();
    return {refusal};
}

std::vector<Seen> RefusedCell(HostileText& test) {
    // The recorder has a harmless name, so markup found below can only come from the typed cell.
    test.openSiteWithRecorderNamed(QStringLiteral("nvr"));
    QTableView& groups = test.table("groupsTable");
    groups.setFocus();
    groups.setCurrentIndex(
        groups.model()->index(0, GroupTableModel::columnOf(GroupField::Bitrate)));
    QTest::keyClick(&groups, Qt::Key_F2);
    QWidget* cell = QApplication::focusWidget();
    // Selects the old value, so that typing replaces it instead of adding to it.
    QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(cell, kMarkup);
    QTest::keyClick(cell, Qt::Key_Return);
    // Read before the hover below brings up a tool tip of its own. A refused value keeps its
    // editor open, which is why the cell can still be hovered after Return.
    const Seen shownAtOnce = ToolTipShown();
    return {shownAtOnce, ToolTipAt(*cell, cell->rect().center()),
            SeenIn(*test.window().findChild<QLabel*>(QStringLiteral("editMessage")))};
}

// A file name may be markup too: "/" is the only character it cannot hold.
std::vector<Seen> ReadOnlyFileName(HostileText& test) {
    const QString path = test.writeFile(kMarkup + QStringLiteral(".morvane"),
                                        SiteWithRecorders(QStringLiteral("nvr"), QString("spare")));
    // The name is only quoted in the question that saving over a read-only file brings up, so the
    // file must be one its owner may not write.
    EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    EXPECT_TRUE(test.window().openFile(path));
    Seen question;
    AnswerModals({KeepMessageBox(question)});
    test.window().findChild<QAction*>(QStringLiteral("saveAction"))->trigger();
    return {question};
}

std::vector<Seen> ResultsToolTip(HostileText& test) {
    test.openSiteWithRecorderNamed(kMarkup);
    return {ToolTipOfCell(test.table("recorderResults"), 0, 0)};
}

// Each text shows the markup as written, and nothing it names is read.
TEST_P(HostileTextPlaces, ShowMarkupAsWrittenAndOpenNothing) {
    const std::vector<Seen> seen = GetParam().show(*this);
    EXPECT_FALSE(probe_.opened()) << "a text was shown as rich text";
    // Without this a place that gave no text would pass, as the loop below would check nothing.
    ASSERT_FALSE(seen.empty());
    for (const Seen& text : seen) {
        EXPECT_TRUE(Shown(text).contains(kMarkup)) << text.text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(, HostileTextPlaces,
                         ::testing::Values(HostilePlace{"RefusedFile", RefusedFile},
                                           HostilePlace{"RefusedPaste", RefusedPaste},
                                           HostilePlace{"RefusedCell", RefusedCell},
                                           HostilePlace{"ReadOnlyFileName", ReadOnlyFileName},
                                           HostilePlace{"ResultsToolTip", ResultsToolTip}),
                         [](const auto& info) { return std::string(info.param.name); });

// Markup in a caption, where "&" would mark a shortcut letter.
const QString kCaptionMarkup = QStringLiteral("<img src=\"probe.png\"><b>x</b>");

// A language whose every planner text starts with that markup, and whose window captions would
// break the title and turn it around.
class HostileLanguage : public HostileText {
protected:
    // The settings file chooses the language "Hostile", which is read from Hostile.lang in the
    // same folder. Each planner text gets a line with its key, the markup and then the English
    // words, so a caption can be known by its start and the title by its end.
    HostileLanguage() {
        QFile settings(Path(QStringLiteral("Config.ini")));
        EXPECT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[themes]\nSolution=Hostile\n");
        QFile language(Path(QStringLiteral("Hostile.lang")));
        EXPECT_TRUE(language.open(QIODevice::WriteOnly));
        language.write("[String]\n");
        for (const PlannerTextDefinition& text : PlannerTextDefinitions()) {
            const bool titled = text.key == "Planner.Title" || text.key == "Planner.Untitled";
            // An override, a line break (written "\n" in a language file), a tab, an escape and
            // an isolate.
            const QByteArray breaking = titled ? "\xE2\x80\xAE\\n\t\x1b\xE2\x81\xA6" : "";
            language.write(QByteArray::fromStdString(std::string(text.key)) + '=' +
                           kCaptionMarkup.toUtf8() + breaking +
                           QByteArray::fromStdString(std::string(text.english)) + '\n');
        }
        // Both files are closed before the language is loaded, since bytes still in their buffers
        // would not be read.
        settings.close();
        language.close();
        CMultiLanguage::LoadLanguageSetting(QFile::encodeName(folder_.path()).toStdString() + '/');
    }
    // No settings there: English, as the other tests have it.
    ~HostileLanguage() override {
        CMultiLanguage::LoadLanguageSetting(
            QFile::encodeName(Path(QStringLiteral("none"))).toStdString() + '/');
    }
};

// Control characters cover line breaks, tabs and escapes. The two ranges hold the characters that
// embed, override or isolate text direction: the override and the isolate put into the captions
// above are U+202E and U+2066, one in each range.
bool BreaksOrTurnsText(QChar c) {
    const char16_t code = c.unicode();
    return c.category() == QChar::Other_Control || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

// Goes row by row and gives an invalid index when no cell has a tip, which the caller has to
// check.
QModelIndex FirstCellWithToolTip(const QAbstractItemModel& model) {
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            if (!model.index(row, column).data(Qt::ToolTipRole).isNull()) {
                return model.index(row, column);
            }
        }
    }
    return {};
}

TEST_F(HostileLanguage, CaptionsShowAsWrittenAndTheTitleStaysInOneLineAndInOrder) {
    // A window of its own: the fixture's was built before the constructor loaded the hostile
    // language.
    PlannerWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(
        window.openFile(WriteFile(QStringLiteral("north.morvane"), FileBytes(kNorthCampus))));
    QCoreApplication::processEvents();

    std::vector<Seen> seen;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty()) {
            seen.push_back(SeenIn(*label));
        }
    }
    for (QToolButton* button : window.findChild<QToolBar*>()->findChildren<QToolButton*>()) {
        // Buttons without an action, such as the one Qt adds for what does not fit on the bar,
        // have no planner caption to check.
        if (button->isVisible() && button->defaultAction() != nullptr) {
            seen.push_back(ToolTipAt(*button, button->rect().center()));
        }
    }
    for (const char* name : {"groupsTable", "recordersTable"}) {
        QHeaderView* header =
            window.findChild<QTableView*>(QLatin1String(name))->horizontalHeader();
        seen.push_back(ToolTipAt(*header->viewport(), QPoint(5, header->height() / 2)));
    }
    // A field that a group's measured rate leaves unused says so in a tool tip.
    QTableView* groups = window.findChild<QTableView*>(QStringLiteral("groupsTable"));
    const QModelIndex unused = FirstCellWithToolTip(*groups->model());
    ASSERT_TRUE(unused.isValid()) << "no group has an unused field";
    // ToolTipOfCell aims at the cell's place in the viewport, so the cell must be in view.
    groups->scrollTo(unused);
    seen.push_back(ToolTipOfCell(*groups, unused.row(), unused.column()));
    Seen about;
    AnswerModals({KeepMessageBox(about)});
    window.findChild<QAction*>(QStringLiteral("aboutAction"))->trigger();
    seen.push_back(about);
    const QChart* chart = window.findChild<QChartView*>()->chart();
    // Qt Charts draws its texts as HTML, so they are judged as rich text whatever they look like.
    // A caption then reads as written only if it was escaped before it was given to the chart.
    seen.push_back({chart->title(), Qt::RichText});
    seen.push_back({chart->legend()->markers().constFirst()->label(), Qt::RichText});
    for (QAbstractAxis* axis : chart->axes()) {
        // The axis of rows shows its categories, the other one its title, so each gives the text
        // that a person sees there.
        if (auto* rows = qobject_cast<QBarCategoryAxis*>(axis)) {
            seen.push_back({rows->categories().constFirst(), Qt::RichText});
        } else {
            seen.push_back({axis->titleText(), Qt::RichText});
        }
    }

    EXPECT_FALSE(probe_.opened()) << "a caption was shown as rich text";
    for (const Seen& text : seen) {
        EXPECT_TRUE(Shown(text).contains(kCaptionMarkup)) << text.text.toStdString();
    }
    // The title is the file name, the mark and the translated planner title, which begins with the
    // markup and ends with the English words. The characters put between those two must not turn
    // up, which the last check looks for in the whole title.
    const QString title = window.windowTitle();
    EXPECT_TRUE(title.startsWith(QStringLiteral("north.morvane[*] — ") + kCaptionMarkup))
        << title.toStdString();
    EXPECT_TRUE(title.endsWith(QStringLiteral("Morvane Site Planner"))) << title.toStdString();
    EXPECT_FALSE(std::ranges::any_of(title, BreaksOrTurnsText)) << title.toStdString();
}

}  // namespace
}  // namespace morvane
