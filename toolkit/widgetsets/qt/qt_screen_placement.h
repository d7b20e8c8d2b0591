// Where a window of the Qt front end goes: at its stored place where that
// lies wholly on the screen, otherwise moved into view, as the terminal and
// the web page do. The move is the front end's own: the core keeps the
// stored position, which the window takes again wherever there is room.
#pragma once

#include <QPoint>
#include <QRect>

namespace toolkit::qt {

// The top-left corner for a window frame at `frame` so that it lies wholly
// in `area`, moved as little as it takes, never shrunk; on an axis where it
// is larger than `area`, its start (title bar, left edge) is at the area's.
QPoint KeptInArea(const QRect& frame, const QRect& area);

// The part of the screen a window frame at `frame` opens on that windows may
// take (without panels and docks): the screen that holds its middle, or the
// primary screen if none does. Empty when there is no screen at all.
QRect AvailableAreaFor(const QRect& frame);

}  // namespace toolkit::qt
