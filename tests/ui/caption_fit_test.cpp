// Every shipped language must show its captions whole in the calculator, measured with the font the
// dialog really gets here, and give each list its own shortcut letter.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextLayout>
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogues.h"
#include "localisation/multi_language.h"
#include "shipped_languages.h"
#include "temp_folder.h"
#include "ui/dialog_builder.h"
#include "ui/dialog_templates.h"
#include "ui/velnor_dlg.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

const fs::path kProgramDir = MORVANE_PROGRAM_DIR;

// A control whose caption is a language key, with the key it came from.
struct Caption {
    std::string key;
    QWidget* control;
    QString text;
};

// A character no installed font covers is drawn as a box, which would make any measure meaningless.
bool EveryCharacterHasAGlyph(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        if (run.glyphIndexes().contains(0)) {
            return false;
        }
    }
    return true;
}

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

// The calculator as someone who chose the language sees it: the settings beside the program name
// the language, as an administrator writes them.
class ShippedCaptions : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        const std::string& language = GetParam();
        const std::string bytes = testing::ReadFileBytes(kProgramDir / (language + ".lang"));
        ASSERT_FALSE(bytes.empty()) << language << ".lang is empty or unreadable";
        folder.Write("Config.ini", "[themes]\nSolution=" + language + "\n");
        folder.Write(language + ".lang", bytes);
        CMultiLanguage::LoadLanguageSetting(folder.Path());
        dialog = std::make_unique<CVelnorDlg>();
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    // The labels and the button, in template order, which is the order the dialog creates them.
    std::vector<Caption> TranslatedCaptions() const {
        const QList<QWidget*> children = dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        const auto& controls = kCalculatorTemplate.controls;
        const auto created = static_cast<std::size_t>(children.size());
        EXPECT_GE(created, controls.size()) << "the calculator lacks controls";
        std::vector<Caption> captions;
        for (std::size_t index = 0; index < std::min(created, controls.size()); ++index) {
            const ControlTemplate& control = controls[index];
            // The separator line is no language key: it is meant to be clipped.
            if (control.text.find('.') != std::string_view::npos) {
                QWidget* widget = children[static_cast<qsizetype>(index)];
                captions.push_back(
                    {std::string(control.text), widget, widget->property("text").toString()});
            }
        }
        return captions;
    }

    testing::TempFolder folder;
    std::unique_ptr<CVelnorDlg> dialog;
};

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
    const auto keys = QualityKeys();
    ASSERT_EQ(static_cast<std::size_t>(list->count()), keys.size());
    for (int index = 0; index < list->count(); ++index) {
        const QString grade = list->itemText(index);
        if (!CanBeMeasured(GetParam(), keys[index], grade, list->font())) {
            continue;
        }
        const int needed = DrawnSize(grade, list->font()).width();
        EXPECT_LE(needed, available) << GetParam() << ": " << keys[index] << " is clipped by "
                                     << needed - available << " px across";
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

INSTANTIATE_TEST_SUITE_P(, ShippedCaptions, ::testing::ValuesIn(testing::LanguagesIn(kProgramDir)),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace morvane
