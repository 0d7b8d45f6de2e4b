/*
 * Runs a long, repeatable sequence of random user actions against one calculator and checks it as
 * it goes. The test draws weighted entries from a table of member functions; each leaves the
 * dialog in some state, and the next Calculate must still show the estimate for whatever the lists
 * then hold. Between events the dialog is brought back to a visible, active state with no popup
 * open. All choices come from one seeded generator.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "calculator_fixture.h"
#include "core/catalogues.h"
#include "core/storage_estimate.h"
#include "ui/about_dlg.h"
#include "ui/dialog_builder.h"
#include "ui/dialog_templates.h"

namespace morvane {
namespace {

using namespace ids;

// A fixed seed, so that a failing storm fails again the same way.
constexpr std::uint32_t kSeed = 20'261'215;
constexpr int kEvents = 5000;

// The same ids serve to pick a random list and to check that each one has a selection, so a list
// missing here is neither stirred directly nor checked.
constexpr std::array kListIds{kResolutionList, kQualityList,  kFrameRateList,  kVideoFormatList,
                              kYearsList,      kMonthsList,   kDaysList,       kHoursList,
                              kMinutesList,    kIntervalList, kCompressionList};

// Keys a person presses on a closed list: moving, jumping, typing the start of an entry, and the
// ones that open its popup.
constexpr std::array kListKeys{
    Qt::Key_Up,   Qt::Key_Down,  Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End,
    Qt::Key_Left, Qt::Key_Right, Qt::Key_N,      Qt::Key_P,        Qt::Key_H,    Qt::Key_1,
    Qt::Key_2,    Qt::Key_4,     Qt::Key_Space,  Qt::Key_F4,       Qt::Key_Tab,  Qt::Key_Backtab};

class EventStormTest : public CalculatorTest {
protected:
    // The weight is relative to the sum of all weights, and run is called on the running fixture.
    struct Action {
        const char* name;
        int weight;
        void (EventStormTest::*run)();
    };

    static std::vector<Action> Actions() {
        return {
            {"keys on a list", 30, &EventStormTest::PressKeysOnAList},
            {"click on a list", 12, &EventStormTest::ClickAList},
            {"format switch", 8, &EventStormTest::SwitchTheFormat},
            {"Calculate", 25, &EventStormTest::Calculate},
            {"typing in the result box", 10, &EventStormTest::TypeInTheResultBox},
            {"About box", 3, &EventStormTest::OpenAndCloseTheAboutBox},
            {"Escape or Enter", 2, &EventStormTest::EndTheDialog},
        };
    }

    // The distribution includes both ends, so Pick(4) gives 0 to 3; count must be at least 1.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    bool OneIn(int count) { return Pick(count) == 0; }
    QComboBox* AnyList() { return List(kListIds[Pick(kListIds.size())]); }

    // Asked anew for each key, since Tab and Backtab move the focus between presses.
    QWidget* Focused() {
        QWidget* focused = QApplication::focusWidget();
        return focused != nullptr ? focused : &dialog;
    }

    void PressKeysOnAList() {
        AnyList()->setFocus();
        // Pick(4) gives 0 to 3 and the loop runs down through 0, so one to four keys are pressed.
        for (int press = Pick(4); press >= 0; --press) {
            QTest::keyClick(Focused(), kListKeys[Pick(kListKeys.size())]);
        }
        // A key such as F4 may have left a popup open, which would fail the check after the event.
        AnswerOpenPopup();
    }

    // A click opens the list's popup; the person then picks an entry or changes their mind.
    void ClickAList() {
        Click(AnyList());
        AnswerOpenPopup();
    }

    // Changes the format by arrow, by typed letter or by mouse. It has its own action because the
    // frame rates and resolution labels depend on the format, so a switch must refill other lists.
    void SwitchTheFormat() {
        QComboBox* formats = List(kVideoFormatList);
        switch (Pick(3)) {
            case 0:
                formats->setFocus();
                QTest::keyClick(formats, OneIn(2) ? Qt::Key_Down : Qt::Key_Up);
                break;
            case 1:
                formats->setFocus();
                QTest::keyClick(formats, OneIn(2) ? Qt::Key_N : Qt::Key_P);
                break;
            default:
                Click(formats);
                AnswerOpenPopup();
                break;
        }
    }

    void Calculate() {
        QPushButton* button = CalculateButton();
        switch (Pick(3)) {
            case 0:
                Click(button);
                break;
            case 1:
                button->setFocus();
                QTest::keyClick(button, Qt::Key_Space);
                break;
            default:
                button->setFocus();
                QTest::keyClick(button, Qt::Key_Return);
                break;
        }
        // Counted for the check at the end that the storm calculated often enough.
        ++m_calculations;
        // Return ends the dialog from elsewhere, but on this button it must only calculate.
        EXPECT_TRUE(dialog.isVisible()) << "Calculate ended the calculator";
        CheckTheCalculation();
    }

    // Leaves arbitrary edits behind; the next Calculate must show its estimate whatever was typed.
    void TypeInTheResultBox() {
        QLineEdit* box = ResultBox();
        Click(box);
        // Half the runs start with the whole text selected, the others with a plain cursor.
        if (OneIn(2)) {
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        }
        static constexpr std::string_view kTyped = "0123456789.,- KMGTBabc";
        // Sends one to eight keys; of six equal chances one is Backspace, one is Home or End, and
        // four are a character from kTyped.
        for (int key = Pick(8); key >= 0; --key) {
            switch (Pick(6)) {
                case 0:
                    QTest::keyClick(box, Qt::Key_Backspace);
                    break;
                case 1:
                    QTest::keyClick(box, OneIn(2) ? Qt::Key_Home : Qt::Key_End);
                    break;
                default:
                    QTest::keyClicks(box, QString(QChar(kTyped[Pick(kTyped.size())])));
                    break;
            }
        }
    }

    // The About box is modal: it is answered from inside its own event loop.
    void OpenAndCloseTheAboutBox() {
        if (OneIn(2)) {
            Click(&dialog, Qt::RightButton, QPoint(2, dialog.height() - 2));
        } else {
            // The keyboard request starts at a list, so the menu must also open when a control
            // receives the event instead of the dialog.
            QWidget* control = AnyList();
            control->setFocus();
            QContextMenuEvent event(QContextMenuEvent::Keyboard, control->rect().center(),
                                    control->mapToGlobal(control->rect().center()));
            QApplication::sendEvent(control, &event);
        }
        // Reached only if the menu opens without waiting in a loop of its own.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no context menu";
        if (OneIn(5)) {
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        const QString resultBefore = ResultBox()->text();
        bool opened = false;
        // Owns the answer, so that it cannot run after this function when no box opened.
        const QObject answerScope;
        // Must be queued before the click on the menu entry, because a modal box keeps that click
        // from returning until it is closed. If another window or none is modal when the timer
        // fires, opened stays false and the check below reports it.
        QTimer::singleShot(0, &answerScope, [&] {
            auto* about = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget());
            if (about == nullptr) {
                return;
            }
            opened = true;
            // The calculator is blocked while the box is open.
            Click(CalculateButton());
            CloseTheAboutBox(*about);
        });
        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(menu->actions()[0]).center());
        EXPECT_TRUE(opened) << "the About box did not open modally";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the About box stayed open";
        EXPECT_EQ(ResultBox()->text(), resultBefore) << "Calculate worked behind the About box";
    }

    // Each way out must end the box's modal loop, which the caller checks afterwards.
    void CloseTheAboutBox(QDialog& about) {
        switch (Pick(4)) {
            case 0:
                QTest::mouseClick(about.findChild<QPushButton*>(), Qt::LeftButton);
                break;
            case 1:
                QTest::keyClick(&about, Qt::Key_Return);
                break;
            case 2:
                QTest::keyClick(&about, Qt::Key_Escape);
                break;
            default:
                about.close();  // the window manager's close box
                break;
        }
    }

    // Enter and Escape end the calculator; it is shown again so that the storm goes on.
    void EndTheDialog() { QTest::keyClick(Focused(), OneIn(2) ? Qt::Key_Escape : Qt::Key_Return); }

    // An open list popup is answered by picking an entry, by keys, or by leaving it.
    void AnswerOpenPopup() {
        QWidget* popup = QApplication::activePopupWidget();
        if (popup == nullptr) {
            return;
        }
        // Qt makes the popup a child of its combo box, so a context menu left open fails here.
        auto* list = qobject_cast<QComboBox*>(popup->parentWidget());
        ASSERT_NE(list, nullptr) << "a popup that is no list's";
        QAbstractItemView* view = list->view();
        switch (Pick(4)) {
            case 0: {
                // A list ignores the release of the click that opened it for a moment.
                QCoreApplication::processEvents();
                const QModelIndex entry = view->model()->index(Pick(list->count()), 0);
                // Scroll first: visualRect gives viewport coordinates, and a row out of view would
                // put the click outside the viewport.
                view->scrollTo(entry);
                // Entries can be wider than the popup: click within what shows.
                QTest::mouseClick(
                    view->viewport(), Qt::LeftButton, {},
                    QPoint(view->viewport()->width() / 2, view->visualRect(entry).center().y()));
                break;
            }
            case 1:
                QTest::keyClick(view, Qt::Key_Down);
                QTest::keyClick(view, Qt::Key_Return);
                break;
            case 2:
                QTest::keyClick(view, Qt::Key_Up);
                QTest::keyClick(view, Qt::Key_Enter);
                break;
            default:
                QTest::keyClick(view, Qt::Key_Escape);
                break;
        }
    }

    // A person clicks on the calculator to get back to it.
    void BackToTheCalculator() {
        // Show before activating, since a hidden window cannot become active. Each time the dialog
        // is found hidden counts as one end.
        if (!dialog.isVisible()) {
            ++m_ends;
            dialog.show();
        }
        if (!dialog.isActiveWindow()) {
            dialog.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        }
    }

    void CheckTheCalculation() {
        for (const int id : kListIds) {
            EXPECT_GE(List(id)->currentIndex(), 0) << "list " << id << " has no selection";
        }
        // The format's index decides what the other lists must hold: 25 frame rates for index 0
        // and 30 otherwise, with the first resolution label to match.
        const int standard = List(kVideoFormatList)->currentIndex();
        EXPECT_EQ(List(kFrameRateList)->count(), standard == 0 ? 25 : 30);
        EXPECT_EQ(List(kResolutionList)->itemText(0).toStdString(),
                  ResolutionLabels(standard).front());

        // The estimate takes list positions, not the values shown. The test holds the dialog to
        // ComputeStorageEstimate and does not judge the arithmetic itself.
        const EstimateSelection selection{.standard = standard,
                                          .codec = List(kCompressionList)->currentIndex(),
                                          .resolution = List(kResolutionList)->currentIndex(),
                                          .quality = List(kQualityList)->currentIndex(),
                                          .fps = List(kFrameRateList)->currentIndex(),
                                          .gap = List(kIntervalList)->currentIndex(),
                                          .years = List(kYearsList)->currentIndex(),
                                          .months = List(kMonthsList)->currentIndex(),
                                          .days = List(kDaysList)->currentIndex(),
                                          .hours = List(kHoursList)->currentIndex(),
                                          .minutes = List(kMinutesList)->currentIndex()};
        const StorageEstimate expected = ComputeStorageEstimate(selection);
        EXPECT_EQ(ResultBox()->text().toStdString(), expected.value);
        EXPECT_EQ(UnitLabel()->text().toStdString(), expected.unit);
    }

    // A person waits before picking from an opened list; the storm does not.
    void SetUp() override {
        // The interval belongs to the whole application, so it is saved before being set to 0 and
        // put back in TearDown for the tests that follow.
        m_doubleClickInterval = QApplication::doubleClickInterval();
        QApplication::setDoubleClickInterval(0);
        CalculatorTest::SetUp();
    }
    void TearDown() override { QApplication::setDoubleClickInterval(m_doubleClickInterval); }

    // Adding or removing a single draw anywhere changes every later choice of the storm.
    std::mt19937 m_random{kSeed};
    int m_doubleClickInterval = 0;
    int m_calculations = 0;
    int m_ends = 0;
};

TEST_F(EventStormTest, EveryCalculateShowsTheEstimateOfTheShownSelection) {
    const std::vector<Action> actions = Actions();
    std::vector<int> weights;
    for (const Action& action : actions) {
        weights.push_back(action.weight);
    }
    std::discrete_distribution<int> choose(weights.begin(), weights.end());

    // Stops at the first failure. An ASSERT in a helper leaves only that helper, so the loop has
    // to ask for itself.
    for (int event = 0; event < kEvents && !HasFailure(); ++event) {
        const Action& action = actions[choose(m_random)];
        // Lasts until the end of the iteration, so failures inside the helpers also name the event
        // and its action.
        SCOPED_TRACE("event " + std::to_string(event) + ": " + action.name);
        (this->*action.run)();
        BackToTheCalculator();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a popup stayed open";
    }
    // Judged only after a full run, as a storm cut short could miss these counts. The weights add
    // up to 90, so Calculate at 25 comes up about 1,390 times in 5,000 events, well over the 500
    // asked for, and ending the dialog at 2 about 110 times.
    if (!HasFailure()) {
        // The storm must really have reached the checks and the dialog's ends.
        EXPECT_GT(m_calculations, kEvents / 10);
        EXPECT_GT(m_ends, 0);
    }
}

}  // namespace
}  // namespace morvane
