#pragma once

namespace morvane {

// Gives closed drop-down lists a look close to the classic one: a thin frame and a narrow arrow
// button, so that the chosen entry has the box's width to itself. Everything else stays as the
// application's style (the one chosen by -style) draws it. Installed for the whole application
// once, before the first list exists: a style set on each list would make each build its popup.
void UseClosedListStyle();

}  // namespace morvane
