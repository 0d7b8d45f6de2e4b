#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace morvane {

// Where a frame of frameSize lies when centred in area.
QPoint CentredIn(QSize frameSize, const QRect& area);

// Moves frame just far enough to lie inside area; where it is larger, its top left edge stays
// inside.
QPoint MovedInside(const QRect& frame, const QRect& area);

// Places window by its frame when it is shown, and again once the window manager has told the
// frame's size (a person's moves keep the window where they put it):
// - without an owner, centred in the primary screen's work area;
// - with an owner, centred over it and moved inside the work area of the owner's screen, or
//   centred in that work area while the owner is minimised.
void PlaceByFrameWhenShown(QWidget& window);

}  // namespace morvane
