#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "temp_folder.h"
#include "ui/velnor_dlg.h"

class QWidget;

namespace morvane {

// A control whose caption is a language key, with the key it came from.
struct Caption {
    std::string key;
    QWidget* control;
    QString text;
};

// The calculator as someone who chose the language sees it, shown and active: the settings beside
// the program name the language, as an administrator writes them. The parameter is the language.
class ShippedCalculator : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override;

    // The labels and the button, in template order, which is the order the dialog creates them.
    std::vector<Caption> TranslatedCaptions() const;

    testing::TempFolder folder;
    std::unique_ptr<CVelnorDlg> dialog;
};

// The languages shipped beside the program, named for test names.
std::vector<std::string> ShippedLanguages();
std::string LanguageName(const ::testing::TestParamInfo<std::string>& info);

}  // namespace morvane
