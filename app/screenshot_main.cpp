// Renders the calculator after a calculation to a PNG, with the language files beside this
// program. Run it on the offscreen platform: it needs no display.
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <iostream>

#include "localisation/multi_language.h"
#include "localisation/program_directory.h"
#include "text/quoted_argument.h"
#include "ui/dialog_builder.h"
#include "ui/dialog_templates.h"
#include "ui/velnor_dlg.h"

namespace {

// 1080P at its best quality and 25 frames per second, recorded for one day.
void ChooseExample(const QDialog& dialog) {
    using namespace morvane;
    FindControl<QComboBox>(dialog, ids::kResolutionList)->setCurrentIndex(14);
    FindControl<QComboBox>(dialog, ids::kQualityList)->setCurrentIndex(5);
    FindControl<QComboBox>(dialog, ids::kFrameRateList)->setCurrentIndex(24);
    FindControl<QComboBox>(dialog, ids::kDaysList)->setCurrentIndex(1);
    FindControl<QPushButton>(dialog, ids::kCalculateButton)->click();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: morvane-screenshot OUTPUT.png\n";
        return 2;
    }
    QApplication application(argc, argv);
    morvane::CMultiLanguage::LoadLanguageSetting(morvane::ProgramDirectory());
    morvane::CVelnorDlg dialog;
    ChooseExample(dialog);
    dialog.show();
    QApplication::processEvents();
    if (!dialog.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::cerr << "morvane-screenshot: cannot write " << morvane::QuotedArgument(argv[1])
                  << '\n';
        return 1;
    }
    return 0;
}
