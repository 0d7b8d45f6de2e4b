#pragma once

#include <string>

namespace morvane {

// Asks a window to close as a window manager's close box does (WM_DELETE_WINDOW).
// False when the display cannot be opened.
bool RequestWindowClose(const std::string& display, unsigned long window);

}  // namespace morvane
