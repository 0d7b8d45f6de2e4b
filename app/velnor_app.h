#pragma once

#include <QApplication>

namespace morvane {

// Starts the program: finds its folder, chooses the language and runs the calculator.
class CVelnorApp {
public:
    // Only the program's own name reaches the toolkit: the program takes no options.
    explicit CVelnorApp(char* programName);

    // Runs the calculator until it is closed; returns false, as there is nothing left to run.
    bool InitInstance();

private:
    int m_argc = 1;
    char* m_argv[2];
    QApplication m_application;
};

}  // namespace morvane
