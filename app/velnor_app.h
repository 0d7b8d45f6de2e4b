#pragma once

#include <QApplication>

#include "app/display_guard.h"

namespace morvane {

// Starts the program: finds its folder, chooses the language and runs the calculator.
class CVelnorApp {
public:
    // Opens the display, or ends the program with one line when there is none. The toolkit takes
    // its own options (-platform, -style, ...) out of argc and argv.
    CVelnorApp(int& argc, char** argv);

    // Runs the calculator until it is closed; returns false, as there is nothing left to run.
    bool InitInstance();

private:
    DisplayGuard m_displayGuard;
    QApplication m_application;
};

}  // namespace morvane
