#include "planner/planner_window.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <vector>

#include "failing_file_calls.h"
#include "planner/recent_files.h"
#include "planner/site_file.h"
#include "planner/site_session.h"

namespace morvane {
namespace {

const QString kNorthCampus = QStringLiteral(MORVANE_PLANNER_FIXTURES "/north_campus.morvane");
const QString kTitleEnd = QStringLiteral("[*] — Morvane Site Planner");

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using Answer = std::function<void(QWidget*)>;

// Answers the modal boxes one after the other as each comes up, the way a person would.
void AnswerModals(std::vector<Answer> answers, int triesLeft = 500) {
    if (answers.empty()) {
        return;
    }
    QTimer::singleShot(10, [answers = std::move(answers), triesLeft]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            if (triesLeft == 0) {
                ADD_FAILURE() << "no modal box came up";
                return;
            }
            AnswerModals(std::move(answers), triesLeft - 1);
            return;
        }
        const Answer answer = answers.front();
        answers.erase(answers.begin());
        answer(modal);
        AnswerModals(std::move(answers));
    });
}

// Presses one of a message box's buttons, keeping the box's text.
Answer PressButton(QMessageBox::StandardButton button, QString* text = nullptr) {
    return [button, text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr) << modal->metaObject()->className();
        if (text != nullptr) {
            *text = box->text();
        }
        box->button(button)->click();
    };
}

// Clicks the file dialog's button of that role, as a person does.
void ClickFileDialogButton(QFileDialog& dialog, QDialogButtonBox::ButtonRole role) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(buttons, nullptr);
    const QList<QAbstractButton*> all = buttons->buttons();
    const auto found = std::ranges::find(
        all, role, [buttons](QAbstractButton* button) { return buttons->buttonRole(button); });
    ASSERT_NE(found, all.end());
    QTest::mouseClick(*found, Qt::LeftButton);
}

// Goes to the file's folder in the file dialog, types its name and presses Enter. The names are
// new in their folders, so no completion comes up to take the key.
Answer ChooseFileName(const QString& path) {
    return [path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
        const QFileInfo file(path);
        dialog->setDirectory(file.path());
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        name->clear();
        QTest::keyClicks(name, file.fileName());
        QTest::keyClick(name, Qt::Key_Return);
    };
}

Answer CancelFileDialog() {
    return [](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
        ClickFileDialogButton(*dialog, QDialogButtonBox::RejectRole);
    };
}

class PlannerWindowTest : public ::testing::Test {
protected:
    PlannerWindowTest() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
        window_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    QString Path(const QString& name) const { return folder_.filePath(name); }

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
        QTest::keySequence(&window_, QKeySequence(keys));
    }

    QAction* Action(const char* name) const {
        return window_.findChild<QAction*>(QLatin1String(name));
    }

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

TEST_F(PlannerWindowTest, ARefusedFileLeavesTheSiteAndTitleAsTheyWere) {
    ASSERT_TRUE(window_.openFile(kNorthCampus));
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
    EXPECT_FALSE(window_.close());
    EXPECT_TRUE(window_.isVisible());

    AnswerModals({PressButton(QMessageBox::Discard)});
    EXPECT_TRUE(window_.close());
}

TEST_F(PlannerWindowTest, NewAsksFirstAndASaveThatFailsKeepsTheSite) {
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("sites")));
    const QString path = WriteFile(QStringLiteral("sites/north.morvane"), FileBytes(kNorthCampus));
    ASSERT_TRUE(window_.openFile(path));
    window_.session()->setSiteName(QStringLiteral("Unsaved"));
    // Its folder is gone: saving there fails.
    ASSERT_TRUE(QDir(Path(QStringLiteral("sites"))).removeRecursively());

    QString refusal;
    AnswerModals({PressButton(QMessageBox::Save), PressButton(QMessageBox::Ok, &refusal)});
    PressKeys(Qt::CTRL | Qt::Key_N);
    EXPECT_TRUE(refusal.contains(path)) << refusal.toStdString();
    EXPECT_EQ(window_.session()->site().name, "Unsaved");
    EXPECT_TRUE(window_.isWindowModified());
}

// Root may write any file: the window asks before it replaces one its owner may not write.
TEST_F(PlannerWindowTest, SavingOverAReadOnlySiteAsksFirst) {
    const QString path = WriteFile(QStringLiteral("north.morvane"), FileBytes(kNorthCampus));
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
    EXPECT_EQ(QFileInfo(path).permissions() & QFile::WriteOwner, 0);
}

// Bytes that never reached the disk are not saved: the old file stays, and so does the mark.
TEST_F(PlannerWindowTest, AFailedFlushIsAFailedSave) {
    const QString path = WriteFile(QStringLiteral("north.morvane"), FileBytes(kNorthCampus));
    ASSERT_TRUE(window_.openFile(path));
    window_.session()->setSiteName(QStringLiteral("Edited"));

    const testing::FailingFileCalls failing(testing::FailingFileCalls::Step::Sync, EIO);
    QString refusal;
    AnswerModals({PressButton(QMessageBox::Ok, &refusal)});
    PressKeys(Qt::CTRL | Qt::Key_S);
    EXPECT_EQ(refusal, path + QStringLiteral(": Input/output error"));
    EXPECT_EQ(FileBytes(path), FileBytes(kNorthCampus));
    EXPECT_TRUE(window_.isWindowModified());
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("north.morvane")}));
}

TEST_F(PlannerWindowTest, CancellingWhereToSaveKeepsTheSiteAndDiscardLetsItGo) {
    window_.session()->setSiteName(QStringLiteral("Unsaved"));
    AnswerModals({PressButton(QMessageBox::Save), CancelFileDialog()});
    PressKeys(Qt::CTRL | Qt::Key_N);
    EXPECT_EQ(window_.session()->site().name, "Unsaved");
    EXPECT_TRUE(window_.isWindowModified());

    AnswerModals({PressButton(QMessageBox::Discard)});
    PressKeys(Qt::CTRL | Qt::Key_N);
    Site empty;
    empty.units = UnitBase::Decimal;
    EXPECT_EQ(window_.session()->site(), empty);
    EXPECT_FALSE(window_.isWindowModified());
}

TEST_F(PlannerWindowTest, APlanOpensUnsavedAndSaveAsksWhereAddingTheExtension) {
    const QString plan =
        WriteFile(QStringLiteral("cameras.csv"), "name,cameras,fps\nLobby,4,25\nYard,2,15\n");
    ASSERT_TRUE(window_.openFile(plan));
    EXPECT_EQ(window_.session()->site().groups.size(), 2U);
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
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window_, &drop);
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
    EXPECT_EQ(recent->actions()[0]->data().toString(), kNorthCampus);
    EXPECT_EQ(recent->actions()[1]->data().toString(), gone);

    QString message;
    AnswerModals({PressButton(QMessageBox::Ok, &message)});
    recent->actions()[1]->trigger();
    EXPECT_TRUE(message.contains(gone)) << message.toStdString();
    EXPECT_EQ(RecentFiles().files(), QStringList({kNorthCampus}));
    EXPECT_EQ(window_.filePath(), kNorthCampus);
}

TEST_F(PlannerWindowTest, TheReportIsExportedWhereChosenAndPrintingAsksFirst) {
    ASSERT_TRUE(window_.openFile(kNorthCampus));
    AnswerModals({ChooseFileName(Path(QStringLiteral("north")))});
    Action("exportPdfAction")->trigger();
    QFile report(Path(QStringLiteral("north.pdf")));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_EQ(report.read(5), QByteArray("%PDF-"));

    QString asked;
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

    Action("decimalUnitsAction")->trigger();
    ASSERT_TRUE(window_.openFile(saved));
    EXPECT_EQ(window_.session()->units(), UnitBase::Binary);
    EXPECT_TRUE(Action("binaryUnitsAction")->isChecked());
    // A document that names no units keeps those on screen.
    ASSERT_TRUE(window_.openFile(kNorthCampus));
    EXPECT_TRUE(Action("binaryUnitsAction")->isChecked());
}

TEST_F(PlannerWindowTest, EveryMenuEntryHasAShortcutLetter) {
    for (const char* name :
         {"newAction", "openAction", "saveAction", "saveAsAction", "exportPdfAction", "printAction",
          "quitAction", "undoAction", "redoAction", "decimalUnitsAction", "binaryUnitsAction",
          "aboutAction"}) {
        QAction* action = Action(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_TRUE(action->text().contains(QLatin1Char('&'))) << name;
    }
}

}  // namespace
}  // namespace morvane
