#pragma once

class QStyle;

namespace morvane {

// The look of a closed drop-down list, close to the classic one: a thin frame and a narrow arrow
// button, so that the chosen entry has the box's width to itself. Everything else is drawn by the
// application's style. One instance, owned by the application.
QStyle* ClosedListStyle();

}  // namespace morvane
