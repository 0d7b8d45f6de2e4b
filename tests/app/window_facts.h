#pragma once

#include <string>
#include <vector>

namespace morvane {

struct ScreenRect {
    long x = 0;
    long y = 0;
    long width = 0;
    long height = 0;

    long CentreX() const { return x + width / 2; }
    long CentreY() const { return y + height / 2; }
};

// What a window tells the window manager, and where the window manager put it.
struct WindowFacts {
    std::vector<std::string> types;   // _NET_WM_WINDOW_TYPE
    std::vector<std::string> states;  // _NET_WM_STATE
    unsigned long transientFor = 0;   // WM_TRANSIENT_FOR, 0 when not set
    bool motifHasFunctions = false;
    unsigned long motifFunctions = 0;  // _MOTIF_WM_HINTS
    bool fixedSize = false;            // minimum and maximum size alike in WM_NORMAL_HINTS
    bool frameKnown = false;           // _NET_FRAME_EXTENTS set by the window manager
    ScreenRect frame;                  // the window with its frame, in root coordinates
};

// False when the display cannot be opened.
bool ReadWindowFacts(const std::string& display, unsigned long window, WindowFacts& facts);

// The first work area the window manager announces (_NET_WORKAREA); empty without one.
ScreenRect WorkArea(const std::string& display);

}  // namespace morvane
