// Where a window goes in the screen area.
#pragma once

#include "cell_geometry.h"

namespace toolkit::tty {

struct WindowPlace {
  TPoint origin;  // the window's top-left corner in the area; negative when scrolled
  TPoint scroll;  // how far it is scrolled, kept for the next placement
};

// On each axis: centred where the window fits; otherwise scrolled from
// `scroll` just as far as it takes to show `shown_part` (in the window's
// cells), its start first where it is longer than the area, and never past
// the window's edges.
WindowPlace PlaceWindow(TSize window, const CellRect& shown_part, TSize area, TPoint scroll);

}  // namespace toolkit::tty
