// Every shipped language must show its captions whole in the calculator, measured with the font the
// dialog really gets here, and give each list its own shortcut letter.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetricsF>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogues.h"
#include "shipped_calculator.h"
#include "shipped_language_widgets.h"
#include "ui/dialog_builder.h"
#include "ui/dialog_templates.h"

namespace morvane {
namespace {

using testing::EveryCharacterHasAGlyph;

// False, reported as a failure, when text would be measured as boxes.
bool CanBeMeasured(const std::string& language, std::string_view key, const QString& text,
                   const QFont& font) {
    if (EveryCharacterHasAGlyph(text, font)) {
        return true;
    }
    ADD_FAILURE() << language << ": no installed font covers " << key << " \"" << text.toStdString()
                  << "\", so it cannot be measured";
    return false;
}

// Size in pixels of text as a label or list draws it: "&x" shows as an underlined x. Less than
// half a pixel past an edge shows nothing.
QSize DrawnSize(const QString& text, const QFont& font) {
    return QFontMetricsF(font).size(Qt::TextShowMnemonic, text).toSize();
}

using ShippedCaptions = ShippedCalculator;

TEST_P(ShippedCaptions, TitleHasAGlyphForEveryCharacter) {
    EXPECT_TRUE(EveryCharacterHasAGlyph(dialog->windowTitle(), dialog->font()))
        << GetParam() << ": no installed font covers the title "
        << dialog->windowTitle().toStdString();
}

TEST_P(ShippedCaptions, LabelsAndButtonShowTheirWholeCaption) {
    for (const Caption& caption : TranslatedCaptions()) {
        if (!CanBeMeasured(GetParam(), caption.key, caption.text, caption.control->font())) {
            continue;
        }
        QSize needed;
        QSize available;
        if (auto* label = qobject_cast<QLabel*>(caption.control)) {
            needed = DrawnSize(caption.text, label->font());
            available = label->contentsRect().size();
        } else if (auto* button = qobject_cast<QPushButton*>(caption.control)) {
            // The button's hint is its caption plus the margins and frame its style draws.
            needed = button->sizeHint();
            available = button->size();
        } else {
            ADD_FAILURE() << caption.key << " is on neither a label nor a button";
            continue;
        }
        EXPECT_LE(needed.width(), available.width())
            << GetParam() << ": " << caption.key << " is clipped by "
            << needed.width() - available.width() << " px across";
        EXPECT_LE(needed.height(), available.height())
            << GetParam() << ": " << caption.key << " is clipped by "
            << needed.height() - available.height() << " px down";
    }
}

TEST_P(ShippedCaptions, QualityGradesShowWholeInTheClosedList) {
    auto* list = FindControl<QComboBox>(*dialog, ids::kQualityList);
    ASSERT_NE(list, nullptr);
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = false;
    // The style draws the chosen entry a pixel inside either end of the field.
    const int available =
        list->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
            .width() -
        2;
    const auto names = QualityNames();
    ASSERT_EQ(static_cast<std::size_t>(list->count()), names.size());
    for (int index = 0; index < list->count(); ++index) {
        const QString grade = list->itemText(index);
        const std::string key = QualityKey(names[index]);
        if (!CanBeMeasured(GetParam(), key, grade, list->font())) {
            continue;
        }
        const int needed = DrawnSize(grade, list->font()).width();
        EXPECT_LE(needed, available)
            << GetParam() << ": " << key << " is clipped by " << needed - available << " px across";
    }
}

TEST_P(ShippedCaptions, EveryCaptionOfAControlHasItsOwnShortcutLetter) {
    std::map<QString, std::string> owners;
    for (const Caption& caption : TranslatedCaptions()) {
        // The unit label names no control, and a calculation replaces its text.
        if (caption.control->objectName() == ControlName(ids::kUnitLabel)) {
            continue;
        }
        const QString shortcut = QKeySequence::mnemonic(caption.text).toString();
        if (shortcut.isEmpty()) {
            ADD_FAILURE() << GetParam() << ": " << caption.key << " has no shortcut letter";
            continue;
        }
        const auto [owner, added] = owners.emplace(shortcut, caption.key);
        EXPECT_TRUE(added) << GetParam() << ": " << caption.key << " and " << owner->second
                           << " share the shortcut " << shortcut.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(, ShippedCaptions, ::testing::ValuesIn(ShippedLanguages()), LanguageName);

}  // namespace
}  // namespace morvane
