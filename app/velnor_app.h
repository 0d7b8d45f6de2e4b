#pragma once

#include <memory>

#include "app/display_guard.h"

class QApplication;

namespace morvane {

// Starts the program: finds its folder, chooses the language and runs the calculator.
class CVelnorApp {
public:
    // Opens the display, or ends the program with one line when there is none. The toolkit takes
    // its own options (-platform, -style, ...) out of argc and argv.
    CVelnorApp(int& argc, char** argv);
    ~CVelnorApp();

    // Runs the calculator until it is closed; returns false, as there is nothing left to run.
    bool InitInstance();

private:
    DisplayGuard m_displayGuard{
        "morvane: needs a graphical display and none could be opened; "
        "morvane-estimate gives the figures without one\n"};
    // Held by pointer so that main, which only starts the program, needs no toolkit headers.
    std::unique_ptr<QApplication> m_application;
};

}  // namespace morvane
