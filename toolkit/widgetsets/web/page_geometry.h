// Where a control sits on the page: the same numbers for the program's live
// elements and for the first window's markup written at build time.
#pragma once

#include "toolkit/controls.h"

namespace toolkit::web {

// Positions count from the parent's client area.
TRect PlaceInParent(const TControl& control);

}  // namespace toolkit::web
