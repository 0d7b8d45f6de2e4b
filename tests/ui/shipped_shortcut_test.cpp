// In every shipped language, Alt with a caption's shortcut letter goes where the caption says.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>
#include <string>

#include "shipped_calculator.h"
#include "ui/dialog_builder.h"
#include "ui/dialog_templates.h"

namespace morvane {
namespace {

// The control each caption names, as a person reading the dialog pairs them. The unit label names
// none.
const std::map<std::string, int> kNamedControls = {
    {"Velnor.Resolution", ids::kResolutionList},
    {"Velnor.Quality", ids::kQualityList},
    {"Velnor.FPS", ids::kFrameRateList},
    {"Velnor.VideoFormat", ids::kVideoFormatList},
    {"Velnor.Year", ids::kYearsList},
    {"Velnor.Month", ids::kMonthsList},
    {"Velnor.Day", ids::kDaysList},
    {"Velnor.Hour", ids::kHoursList},
    {"Velnor.Min", ids::kMinutesList},
    {"Velnore.Space1", ids::kResultBox},
    {"Velnor.IGap", ids::kIntervalList},
    {"Velnor.Video", ids::kCompressionList},
};

class ShippedShortcuts : public ShippedCalculator {
protected:
    // The selected entry of every list, by list id.
    std::map<int, int> Selections() const {
        std::map<int, int> selections;
        for (const ControlTemplate& control : kCalculatorTemplate.controls) {
            if (control.kind == ControlKind::DropDownList) {
                selections[control.id] =
                    FindControl<QComboBox>(*dialog, control.id)->currentIndex();
            }
        }
        return selections;
    }

    // Every list at its first entry and the focus on the button, which no caption letter names.
    void StartFromTheButton() const {
        for (QComboBox* list : dialog->findChildren<QComboBox*>()) {
            list->setCurrentIndex(0);
        }
        FindControl<QPushButton>(*dialog, ids::kCalculateButton)->setFocus();
    }
};

// Alt with the caption's letter, typed as a keyboard of that script types it: QTest's own key
// helpers know ASCII letters only.
void PressShortcutOf(QWidget& window, const QString& caption) {
    const QKeyCombination shortcut = QKeySequence::mnemonic(caption)[0];
    const QString letter = QString(QChar(shortcut.key())).toLower();
    QTest::sendKeyEvent(QTest::Click, &window, shortcut.key(), letter,
                        shortcut.keyboardModifiers());
}

// A control by its object name, for readable failures.
std::string NameOf(const QWidget* widget) {
    return widget != nullptr ? widget->objectName().toStdString() : "nothing";
}

TEST_P(ShippedShortcuts, AltWithACaptionsLetterFocusesTheControlItNamesAndDownChangesOnlyThatList) {
    QWidget* button = FindControl<QWidget>(*dialog, ids::kCalculateButton);
    for (const Caption& caption : TranslatedCaptions()) {
        if (caption.control == button) {
            continue;
        }
        SCOPED_TRACE(GetParam() + ": " + caption.key + " \"" + caption.text.toStdString() + "\"");
        const auto named = kNamedControls.find(caption.key);
        const bool namesAControl = named != kNamedControls.end();
        if (QKeySequence::mnemonic(caption.text).isEmpty()) {
            EXPECT_FALSE(namesAControl) << "no shortcut letter";
            continue;
        }
        StartFromTheButton();
        std::map<int, int> expected = Selections();
        PressShortcutOf(*dialog, caption.text);
        QWidget* focused = dialog->focusWidget();
        if (namesAControl) {
            EXPECT_EQ(NameOf(focused), ControlName(named->second).toStdString());
            // A list moves to its next entry; the result box is no list and moves nothing.
            if (expected.contains(named->second)) {
                ++expected[named->second];
            }
        } else {
            EXPECT_EQ(NameOf(focused), NameOf(button))
                << "a caption that names no control moved it";
        }
        QTest::keyClick(focused, Qt::Key_Down);
        EXPECT_EQ(Selections(), expected);
    }
}

TEST_P(ShippedShortcuts, AltWithTheButtonsLetterCalculates) {
    auto* button = FindControl<QPushButton>(*dialog, ids::kCalculateButton);
    ASSERT_FALSE(QKeySequence::mnemonic(button->text()).isEmpty());
    PressShortcutOf(*dialog, button->text());
    auto* resultBox = FindControl<QLineEdit>(*dialog, ids::kResultBox);
    EXPECT_TRUE(QTest::qWaitFor([&] { return resultBox->text() == "0"; }));
}

INSTANTIATE_TEST_SUITE_P(, ShippedShortcuts, ::testing::ValuesIn(ShippedLanguages()), LanguageName);

}  // namespace
}  // namespace morvane
