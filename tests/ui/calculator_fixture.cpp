/*
 * Works the calculator as a user would: each call looks a control up by its id, then keys or
 * clicks go to it. The language is loaded once per suite, and SetUp returns only when the dialog's
 * window is active, so tests can send input at once.
 */
#include "calculator_fixture.h"

#include <QTest>

#include "localisation/multi_language.h"
#include "ui/dialog_builder.h"
#include "ui/dialog_templates.h"

namespace morvane {

void CalculatorTest::SetUpTestSuite() {
    CMultiLanguage::LoadLanguageSetting(MORVANE_UI_FIXTURES);
}

void CalculatorTest::SetUp() {
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

QComboBox* CalculatorTest::List(int id) const {
    auto* list = FindControl<QComboBox>(dialog, id);
    EXPECT_NE(list, nullptr) << "no list " << id;
    return list;
}

QLineEdit* CalculatorTest::ResultBox() const {
    return FindControl<QLineEdit>(dialog, ids::kResultBox);
}

QLabel* CalculatorTest::UnitLabel() const {
    return FindControl<QLabel>(dialog, ids::kUnitLabel);
}

QPushButton* CalculatorTest::CalculateButton() const {
    return FindControl<QPushButton>(dialog, ids::kCalculateButton);
}

void CalculatorTest::Choose(int listId, int index) {
    QComboBox* list = List(listId);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int step = 0; step < index; ++step) {
        QTest::keyClick(list, Qt::Key_Down);
    }
    // Down stops at the last entry, so an index past the end of the list is reported here.
    ASSERT_EQ(list->currentIndex(), index) << "list " << listId;
}

void CalculatorTest::Click(QWidget* widget, Qt::MouseButton button, QPoint position) {
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), button, {}, widget->mapTo(window, position));
}

}  // namespace morvane
