#pragma once

namespace morvane {

// Watches the toolkit's start. When it cannot open a graphical display it would abort; instead
// the program says so in one line and ends with status 1. Messages the toolkit logs meanwhile are
// held back and passed on once the display is open.
class DisplayGuard {
public:
    // noDisplay is the line that says so, naming the program, with its line break.
    explicit DisplayGuard(const char* noDisplay);
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

    // The display is open: passes the held messages on and stops watching.
    void Release();

private:
    bool m_watching = true;
};

}  // namespace morvane
