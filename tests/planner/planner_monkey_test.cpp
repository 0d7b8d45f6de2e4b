// The planner's window under a long run of random but reproducible actions, as a careless or
// hostile person would do them: odd values typed and pasted, rows added, duplicated, deleted and
// moved, undo and redo, tool tips hovered, hostile documents opened. The window must never crash,
// never show text from outside as rich text, and keep its undo history true to the site.
//
// MORVANE_MONKEY_ACTIONS sets how many actions run (300) and MORVANE_MONKEY_SEED their seed (1);
// a failure names both and the action, so that it can be run again.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QUndoStack>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "file_open_probe.h"
#include "planner/planner_window.h"
#include "planner/site_session.h"
#include "planning/site_document.h"

namespace morvane {
namespace {

int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::atoi(value) : fallback;
}

// The probe's image, named by every markup below: a text shown as rich text would read it.
const QString kImage = QStringLiteral("<img src=\"probe.png\">");
// What our own texts never hold, so that rich text holding it came from outside.
const QStringList kOutsideMarkup = {QStringLiteral("<img"), QStringLiteral("<a href"),
                                    QStringLiteral("<b>monkey")};

const QStringList kValues = {
    kImage,
    QStringLiteral("<a href=\"file:///etc/passwd\">monkey</a>"),
    QStringLiteral("<b>monkey</b>"),
    QStringLiteral("&lt;b&gt;monkey&amp;"),
    QStringLiteral("=1+2"),
    QStringLiteral("+cmd|x"),
    QStringLiteral("@SUM(1+1)"),
    QStringLiteral("'quoted"),
    QString(),
    QStringLiteral(" "),
    QStringLiteral("0"),
    QStringLiteral("1"),
    QStringLiteral("-1"),
    QStringLiteral("25"),
    QStringLiteral("31"),
    QStringLiteral("100000"),
    QStringLiteral("100001"),
    QStringLiteral("99999999999999999999"),
    QStringLiteral("1e3"),
    QStringLiteral("4.5"),
    QStringLiteral("3,2"),
    QStringLiteral("0.0001"),
    QStringLiteral("30 %"),
    QStringLiteral("4K"),
    QStringLiteral("h265+"),
    QStringLiteral("8TB"),
    QStringLiteral("1000PB"),
    QStringLiteral("nvr"),
    QStringLiteral("a\u202Eb"),
    QStringLiteral("a\u0007b"),
    QStringLiteral("\u0645\u0631\u062D\u0628\u0627 \U0001F4F7 e\u0301"),
    QString(64, QLatin1Char('W')),
    QString(65, QLatin1Char('W')),
    QString(5000, QChar(0x6771)),
};

QByteArray HostileSite() {
    const QByteArray image = kImage.toUtf8().replace("\"", "\\\"");
    QByteArray groups;
    for (int i = 0; i < 9; ++i) {
        groups += (i > 0 ? ", " : "") + QByteArray(R"({"name": ")") + image +
                  QByteArray::number(i) + R"(", "cameras": 2, "bitrate": 4, "recorder": ")" +
                  image + R"("})";
    }
    return R"({"morvane_site": 1, "name": ")" + image + R"(", "retention_days": 30, "groups": [)" +
           groups + R"(], "recorders": [{"name": ")" + image +
           R"(", "disk": "8TB", "disks": 4, "raid": 5}, {"name": "<b>monkey</b>", "disk": "1TB"}]})";
}

// Documents to open: hostile ones read, refused ones quoting markup, and what is not a file.
std::vector<std::pair<QString, QByteArray>> Documents() {
    return {
        {QStringLiteral("hostile.morvane"), HostileSite()},
        {QStringLiteral("refused.morvane"),
         R"({"morvane_site": 1, "groups": [{"cameras": 1, "bitrate": 1, "recorder": "<a href=\"x\">monkey</a>"}], "recorders": []})"},
        {QStringLiteral("twice.morvane"),
         R"({"morvane_site": 1, "groups": [], "recorders": [{"name": "<b>monkey</b>", "disk": "1TB"}, {"name": "<b>monkey</b>", "disk": "1TB"}]})"},
        {QStringLiteral("plan.csv"), "name,cameras\n<b>monkey</b>,3\n=1+2,1\n"},
        {QStringLiteral("<b>monkey.morvane"), "{"},
        {QStringLiteral("utf16.morvane"), QByteArray("\xFF\xFE{\0", 4)},
    };
}

// What keys can type: printable ASCII, as the test library sends one key a character.
QString Typeable(const QString& text, qsizetype most) {
    QString typed;
    for (const QChar c : text.left(most)) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
            typed += c;
        }
    }
    return typed;
}

struct Seen {
    QString text;
    Qt::TextFormat format;
};

bool ShownAsRichText(const Seen& seen) {
    return seen.format == Qt::RichText ||
           (seen.format == Qt::AutoText && Qt::mightBeRichText(seen.text));
}

class PlannerMonkey : public ::testing::Test {
protected:
    PlannerMonkey() : probe_(folder_.filePath(QStringLiteral("probe.png"))) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
        QDir::setCurrent(folder_.path());
        for (const auto& [name, bytes] : Documents()) {
            QFile file(folder_.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
            documents_.push_back(file.fileName());
        }
        const QString pipe = folder_.filePath(QStringLiteral("pipe.morvane"));
        EXPECT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        documents_ += {pipe, QStringLiteral("/dev/zero"), folder_.path(),
                       folder_.filePath(QStringLiteral("missing.morvane"))};
        // Every box that comes up is read and answered at once, whatever action brought it.
        QObject::connect(&answerer_, &QTimer::timeout, [this] { answerModal(); });
        answerer_.start(5);
        window_.resize(1200, 800);
        window_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }
    ~PlannerMonkey() override {
        answerer_.stop();
        QDir::setCurrent(startFolder_);
    }

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    QString value() { return kValues[pick(static_cast<int>(kValues.size()))]; }

    QTableView& table(const char* name) {
        return *window_.findChild<QTableView*>(QLatin1String(name));
    }
    QTableView& anyTable() {
        static const char* const names[] = {"groupsTable", "recordersTable", "recorderResults"};
        return table(names[pick(3)]);
    }
    void trigger(const char* name) {
        if (QAction* action = window_.findChild<QAction*>(QLatin1String(name))) {
            action->trigger();
        } else {
            ADD_FAILURE() << "no action " << name;
        }
    }

    // Every label on screen, message boxes and tool tips among them, and what the box showed.
    void checkShownTexts() {
        std::vector<Seen> seen;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible()) {
                continue;
            }
            if (auto* label = qobject_cast<QLabel*>(top)) {
                seen.push_back({label->text(), label->textFormat()});
            }
            for (const QLabel* label : top->findChildren<QLabel*>()) {
                if (label->isVisible()) {
                    seen.push_back({label->text(), label->textFormat()});
                }
            }
        }
        for (const Seen& text : seen) {
            if (!ShownAsRichText(text)) {
                continue;
            }
            for (const QString& markup : kOutsideMarkup) {
                EXPECT_FALSE(text.text.contains(markup))
                    << "shown as rich text: " << text.text.left(300).toStdString();
            }
        }
    }

    void answerModal() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            return;
        }
        checkShownTexts();
        ++boxes_;
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) {
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            }
            return;
        }
        // Unsaved changes are let go, so that a document opens; other questions get either answer.
        if (QAbstractButton* discard = box->button(QMessageBox::Discard)) {
            discard->click();
        } else {
            const QList<QAbstractButton*> buttons = box->buttons();
            buttons[pick(static_cast<int>(buttons.size()))]->click();
        }
    }

    // An editor left open, refused or opened by Tab on the next cell, is left as a person would.
    void closeEditor(QTableView& edited) {
        for (int tries = 0; tries < 3; ++tries) {
            QWidget* editor = edited.indexWidget(edited.currentIndex());
            if (editor == nullptr) {
                return;
            }
            QTest::keyClick(editor, Qt::Key_Escape);
        }
    }

    void editCell() {
        QTableView& edited = table(pick(3) == 0 ? "recordersTable" : "groupsTable");
        const int rows = edited.model()->rowCount();
        if (rows == 0) {
            return;
        }
        edited.setFocus();
        edited.setCurrentIndex(
            edited.model()->index(pick(rows), pick(edited.model()->columnCount())));
        QTest::keyClick(&edited, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        if (editor == nullptr || editor->objectName() != QLatin1String("cellEditor")) {
            return;  // a cell that is not edited, such as a figure
        }
        if (auto* list = qobject_cast<QComboBox*>(editor)) {
            for (int down = pick(4); down > 0; --down) {
                QTest::keyClick(list, Qt::Key_Down);
            }
        } else if (auto* number = qobject_cast<QSpinBox*>(editor)) {
            number->selectAll();
            QTest::keyClicks(number, Typeable(value(), 12));
        } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->selectAll();
            line->insert(value());  // as a paste into the cell would
        }
        QTest::keyClick(editor, pick(5) == 0 ? Qt::Key_Tab : Qt::Key_Return);
        closeEditor(edited);
    }

    void pasteRows() {
        static const QStringList headers = {QString(), QStringLiteral("name\tcameras\n"),
                                            QStringLiteral("name\tcameras\tfps\trecorder\n"),
                                            QStringLiteral("Name\tCameras\tResolution\tQuality\n"),
                                            QStringLiteral("=1+2\t<b>\n")};
        QString text = headers[pick(static_cast<int>(headers.size()))];
        for (int row = pick(4) + 1; row > 0; --row) {
            for (int cell = pick(4) + 1; cell > 0; --cell) {
                text += value() + (cell > 1 ? QStringLiteral("\t") : QStringLiteral("\n"));
            }
        }
        QApplication::clipboard()->setText(text);
        QTableView& groups = table("groupsTable");
        groups.setFocus();
        trigger("Planner.Action.Paste");
    }

    void selectSomeGroups() {
        QTableView& groups = table("groupsTable");
        const int rows = groups.model()->rowCount();
        groups.setFocus();
        if (rows > 0) {
            const int first = pick(rows);
            groups.clearSelection();
            groups.setCurrentIndex(groups.model()->index(first, 0));
            groups.selectRow(first);
        }
    }

    void hover() {
        QTableView& hovered = anyTable();
        QWidget* place = hovered.viewport();
        QPoint at(5, 5);
        const int rows = hovered.model()->rowCount();
        if (pick(4) == 0) {
            place = hovered.horizontalHeader()->viewport();
            at = QPoint(pick(std::max(place->width(), 1)), place->height() / 2);
        } else if (rows > 0) {
            // Names, which come from outside, are in the first column.
            const int column = pick(2) == 0 ? 0 : pick(hovered.model()->columnCount());
            at = hovered.visualRect(hovered.model()->index(pick(rows), column)).center();
        }
        QHelpEvent event(QEvent::ToolTip, at, place->mapToGlobal(at));
        QApplication::sendEvent(place, &event);
        checkShownTexts();
        QToolTip::hideText();
    }

    void typeSiteName() {
        auto* name = window_.findChild<QLineEdit*>(QStringLiteral("siteName"));
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, Typeable(value(), 20));
    }

    // One random action; its name for the failure message.
    const char* act() {
        // Keys reach the active window only, which a closed box may have left inactive.
        if (!window_.isActiveWindow()) {
            window_.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
        }
        switch (pick(15)) {
            case 0:
            case 1:
            case 2:
                editCell();
                return "edit a cell";
            case 3:
                pasteRows();
                return "paste";
            case 4:
                selectSomeGroups();
                trigger("Planner.Action.AddGroup");
                return "add a group";
            case 5:
                selectSomeGroups();
                trigger("Planner.Action.Duplicate");
                return "duplicate";
            case 6:
                selectSomeGroups();
                trigger(pick(2) == 0 ? "Planner.Action.MoveUp" : "Planner.Action.MoveDown");
                return "move";
            case 7:
                selectSomeGroups();
                trigger("Planner.Action.DeleteRows");
                return "delete groups";
            case 8:
                trigger(pick(2) == 0 ? "Planner.Action.AddRecorder"
                                     : "Planner.Action.DeleteRecorder");
                return "add or delete a recorder";
            case 9:
            case 10:
                trigger("undoAction");
                return "undo";
            case 11:
                trigger("redoAction");
                return "redo";
            case 12:
                hover();
                return "hover";
            case 13:
                typeSiteName();
                return "type the site's name";
            default:
                window_.openFile(documents_[pick(static_cast<int>(documents_.size()))]);
                return "open a document";
        }
    }

    // The site at each step of the undo history, as its document: undo and redo must give back
    // what the site was at that step. A step whose command merged with the last one takes the
    // site as it is now.
    void checkHistory(const char* action) {
        const QUndoStack& history = *window_.session()->undoStack();
        const std::string now = SiteDocumentText(window_.session()->site());
        const auto step = static_cast<std::size_t>(history.index());
        const bool moved = std::string_view(action) == "undo" || std::string_view(action) == "redo";
        if (history.count() == 0) {
            steps_.assign(1, now);  // a new or opened site
        } else if (moved && step < steps_.size()) {
            EXPECT_EQ(now, steps_[step]) << "the site after " << action << " to step " << step;
        } else {
            steps_.resize(step + 1);
            steps_[step] = now;
        }
    }

    QTemporaryDir folder_;
    const QString startFolder_ = QDir::currentPath();
    FileOpenProbe probe_;
    QStringList documents_;
    QTimer answerer_;
    int boxes_ = 0;
    std::mt19937 random_{
        static_cast<std::mt19937::result_type>(FromEnvironment("MORVANE_MONKEY_SEED", 1))};
    std::vector<std::string> steps_;
    PlannerWindow window_;
};

TEST_F(PlannerMonkey, RandomActionsNeverCrashShowMarkupOrBreakUndo) {
    const int seed = FromEnvironment("MORVANE_MONKEY_SEED", 1);
    const int actions = FromEnvironment("MORVANE_MONKEY_ACTIONS", 300);
    window_.openFile(documents_.front());
    steps_.assign(1, SiteDocumentText(window_.session()->site()));
    for (int i = 0; i < actions && !HasFailure(); ++i) {
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", action " << i);
        const char* action = act();
        QCoreApplication::processEvents();
        SCOPED_TRACE(action);
        checkShownTexts();
        EXPECT_FALSE(probe_.opened()) << "a text was shown as rich text";
        checkHistory(action);
    }
    EXPECT_GT(boxes_, 0) << "no refusal came up: the actions are too tame";
    std::cout << actions << " actions with seed " << seed << ", " << boxes_ << " boxes answered, "
              << window_.session()->site().groups.size() << " groups at the end\n";
}

}  // namespace
}  // namespace morvane
