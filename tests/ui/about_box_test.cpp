/*
 * Opens the About box from the calculator's context menu, looks at it while it is open, and checks
 * where it is placed. The parameterised test is run once for each route, a route being a way to
 * open the menu paired with a way to close the box. Because the box is modal, it is inspected from
 * a timer that fires while the box is running, and what was seen is copied out and checked after
 * it has closed. The placement test shows boxes without running them modally, so it can measure
 * them directly.
 */
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include "calculator_fixture.h"
#include "ui/about_dlg.h"
#include "ui/dialog_builder.h"
#include "ui/dialog_templates.h"

namespace morvane {
namespace {

// What the About box showed while it was open.
struct AboutSeen {
    QString caption;
    QStringList labels;
    QString button;
    bool hasIcon = false;
    bool blocksCalculator = false;
};

// Declared ahead because the route's functions take the fixture, while the fixture takes the route
// as its parameter type.
class AboutBoxTest;

struct AboutRoute {
    const char* name;
    // Opens the context menu of the calculator.
    std::function<void(AboutBoxTest&)> openMenu;
    // Closes the About box.
    std::function<void(QDialog&)> close;
};

// GoogleTest finds this by argument type and prints the route's name in place of its raw bytes.
void PrintTo(const AboutRoute& route, std::ostream* out) {
    *out << route.name;
}

class AboutBoxTest : public CalculatorTest, public ::testing::WithParamInterface<AboutRoute> {
public:
    // The point is two pixels in from the bottom left corner, where the click lands on the dialog
    // itself and not on a control.
    void RightClickBackground() { Click(&dialog, Qt::RightButton, QPoint(2, dialog.height() - 2)); }

    // The window system turns the context-menu key into this event for the focused control.
    void PressMenuKeyOn(int id) {
        QWidget* control = FindControl<QWidget>(dialog, id);
        control->setFocus();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, control->rect().center(),
                                control->mapToGlobal(control->rect().center()));
        QApplication::sendEvent(control, &event);
    }

    // Must run while the box is open and the result box is still empty, since an empty result
    // afterwards is the sign that the click on Calculate was blocked.
    AboutSeen LookAtAbout(QDialog& about) {
        AboutSeen seen;
        seen.caption = about.windowTitle();
        for (const QLabel* label : about.findChildren<QLabel*>()) {
            // The label that holds a picture is the icon; the others are text, gathered in the
            // order the box holds them.
            if (label->pixmap().isNull()) {
                seen.labels.append(label->text());
            } else {
                seen.hasIcon = true;
            }
        }
        seen.button = about.findChild<QPushButton*>()->text();
        Click(CalculateButton());
        seen.blocksCalculator = ResultBox()->text().isEmpty();
        return seen;
    }
};

TEST_P(AboutBoxTest, ContextMenuOpensTheModalAboutBox) {
    GetParam().openMenu(*this);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no context menu";
    QAction* entry = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text() == "About the software") {
            entry = action;
        }
    }
    ASSERT_NE(entry, nullptr);

    AboutSeen seen;
    bool opened = false;
    // Set before the click on the entry, because a modal box keeps that click from returning until
    // it is closed. The box's own event loop then runs this function, which must close the box or
    // the test would hang.
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // With no box on top there is nothing to look at; opened stays false and the test fails
        // below.
        if (about == nullptr || about == &dialog) {
            return;
        }
        opened = true;
        seen = LookAtAbout(*about);
        GetParam().close(*about);
    });
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());

    // Checked first, because without an opened box the fields of seen are only their defaults.
    ASSERT_TRUE(opened) << "the About box did not open modally";
    EXPECT_EQ(seen.caption, "Morvane");
    EXPECT_EQ(seen.labels,
              QStringList({"Morvane 1.0", QString::fromUtf8("\u00a9 2026, GPL-3.0+")}));
    EXPECT_EQ(seen.button, "OK");
    EXPECT_TRUE(seen.hasIcon);
    EXPECT_TRUE(seen.blocksCalculator);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the About box stayed open";
    EXPECT_TRUE(dialog.isVisible());
    // The same click that had no effect under the box must now give a result, "0" for the first
    // entries.
    Click(CalculateButton());
    EXPECT_EQ(ResultBox()->text(), "0") << "the calculator is still blocked";
}

// The names become part of the test names, so they must be letters and digits without spaces.
INSTANTIATE_TEST_SUITE_P(
    Routes, AboutBoxTest,
    ::testing::Values(
        AboutRoute{"RightClickThenOk", [](AboutBoxTest& test) { test.RightClickBackground(); },
                   [](QDialog& about) {
                       QTest::mouseClick(about.findChild<QPushButton*>(), Qt::LeftButton);
                   }},
        AboutRoute{"MenuKeyOnAListThenReturn",
                   [](AboutBoxTest& test) { test.PressMenuKeyOn(ids::kVideoFormatList); },
                   [](QDialog& about) { QTest::keyClick(&about, Qt::Key_Return); }},
        AboutRoute{"MenuKeyOnCalculateThenEscape",
                   [](AboutBoxTest& test) { test.PressMenuKeyOn(ids::kCalculateButton); },
                   [](QDialog& about) { QTest::keyClick(&about, Qt::Key_Escape); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

// Counts from the width, so a rectangle from 10 with width 4 has its centre at 12, where
// QRect::center() would give 11.
QPoint CentreOf(const QRect& rect) {
    return {rect.left() + rect.width() / 2, rect.top() + rect.height() / 2};
}

TEST_F(CalculatorTest, AboutBoxIsPlacedOverTheCalculatorInsideTheWorkArea) {
    const QRect workArea = dialog.screen()->availableGeometry();
    CAboutDlg over(&dialog);
    over.show();
    // The allowance of two pixels, both axes added together, covers the halves lost when sizes are
    // odd.
    EXPECT_LE((CentreOf(over.frameGeometry()) - CentreOf(dialog.frameGeometry())).manhattanLength(),
              2);

    // Half off the right edge: the box moves back just inside.
    dialog.move(workArea.right() - dialog.width() / 4, workArea.top() + 10);
    // The calculator's left edge is a quarter of its width inside the work area, so its centre
    // lies a quarter of its width beyond the right edge. A box centred there would stick out and
    // has to be moved back.
    CAboutDlg inside(&dialog);
    inside.show();
    // QRect::right() is the last column inside a rectangle, so equal values mean the box touches
    // the edge without crossing it.
    EXPECT_EQ(inside.frameGeometry().right(), workArea.right());
    EXPECT_TRUE(workArea.contains(inside.frameGeometry()));

    dialog.showMinimized();
    CAboutDlg centred(&dialog);
    centred.show();
    // Over a minimised calculator the box goes to the middle of the work area instead.
    EXPECT_LE((CentreOf(centred.frameGeometry()) - CentreOf(workArea)).manhattanLength(), 2);
}

}  // namespace
}  // namespace morvane
