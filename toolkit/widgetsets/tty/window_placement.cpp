#include "window_placement.h"

#include <algorithm>

#include "toolkit/platform/kept_in_view.h"

namespace toolkit::tty {

namespace {

// One axis: returns where the window starts, and updates `scroll`.
int PlaceAlong(int length, int start, int span, int visible, int& scroll) {
  if (length <= visible) {
    scroll = 0;
    return (visible - length) / 2;
  }
  // The view moves over the window just far enough to hold the shown part,
  // and stays on the window: both by the rule that keeps a window on a screen.
  scroll = start - KeptInView(start - scroll, span, 0, visible);
  scroll = KeptInView(scroll, std::max(0, visible), 0, length);
  return -scroll;
}

}  // namespace

WindowPlace PlaceWindow(TSize window, const CellRect& shown_part, TSize area, TPoint scroll) {
  WindowPlace place{{}, scroll};
  place.origin.x = PlaceAlong(window.width, shown_part.col, shown_part.width, area.width, place.scroll.x);
  place.origin.y = PlaceAlong(window.height, shown_part.row, shown_part.height, area.height, place.scroll.y);
  return place;
}

}  // namespace toolkit::tty
