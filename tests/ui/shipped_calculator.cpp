/*
 * Opens the calculator dialog in one shipped language per test and pairs its controls by position
 * with the template's entries, so that tests can compare the translated captions with their keys.
 */
#include "shipped_calculator.h"

#include <QTest>
#include <algorithm>
#include <filesystem>
#include <string_view>

#include "shipped_language_widgets.h"
#include "shipped_languages.h"
#include "ui/dialog_templates.h"

namespace morvane {
namespace {

const std::filesystem::path kProgramDir = MORVANE_PROGRAM_DIR;

}  // namespace

// A failed assertion returns at once; GoogleTest then skips the test body, which could otherwise
// use a null dialog.
void ShippedCalculator::SetUp() {
    ASSERT_TRUE(testing::ChooseShippedLanguage(folder, kProgramDir, GetParam()))
        << GetParam() << ".lang is empty or unreadable";
    dialog = std::make_unique<CVelnorDlg>();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
}

std::vector<Caption> ShippedCalculator::TranslatedCaptions() const {
    const QList<QWidget*> children = dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const auto& controls = kCalculatorTemplate.controls;
    const auto created = static_cast<std::size_t>(children.size());
    EXPECT_GE(created, controls.size()) << "the calculator lacks controls";
    std::vector<Caption> captions;
    // The expectation above does not stop the function, so the smaller count keeps both lists in
    // range. Extra children past the template are ignored.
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

std::vector<std::string> ShippedLanguages() {
    return testing::LanguagesIn(kProgramDir);
}

// GoogleTest needs these names unique and made of letters, digits or underscores.
std::string LanguageName(const ::testing::TestParamInfo<std::string>& info) {
    return info.param;
}

}  // namespace morvane
