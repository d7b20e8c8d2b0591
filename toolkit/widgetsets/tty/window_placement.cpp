#include "window_placement.h"

#include <algorithm>

namespace toolkit::tty {

namespace {

// One axis: returns where the window starts, and updates `scroll`.
int PlaceAlong(int length, int start, int span, int visible, int& scroll) {
  if (length <= visible) {
    scroll = 0;
    return (visible - length) / 2;
  }
  if (start + span > scroll + visible) scroll = start + span - visible;
  if (start < scroll) scroll = start;
  scroll = std::clamp(scroll, 0, length - std::max(0, visible));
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
