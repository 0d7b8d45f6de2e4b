// Renders the planner with a site open to a PNG, with the language files beside this program. Run
// it on the offscreen platform: it needs no display.
//   morvane-planner-screenshot OUTPUT.png SITE
#include <QApplication>
#include <iostream>

#include "localisation/multi_language.h"
#include "localisation/program_directory.h"
#include "planner/planner_style.h"
#include "planner/planner_window.h"
#include "text/quoted_argument.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: morvane-planner-screenshot OUTPUT.png SITE\n";
        return 2;
    }
    QApplication application(argc, argv);
    morvane::CMultiLanguage::LoadLanguageSetting(morvane::ProgramDirectory());
    morvane::UsePlannerStyle();
    morvane::PlannerWindow window;
    window.resize(1440, 860);
    window.show();
    if (!window.openFile(QString::fromLocal8Bit(argv[2]))) {
        return 1;
    }
    QApplication::processEvents();
    if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::cerr << "morvane-planner-screenshot: cannot write " << morvane::QuotedArgument(argv[1])
                  << '\n';
        return 1;
    }
    return 0;
}
