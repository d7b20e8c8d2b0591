// Drawing on the terminal, clipped: nothing drawn outside the canvas's area
// reaches the screen, so windows larger than the terminal are cut off cleanly.
#pragma once

#include <curses.h>

#include <string_view>

#include "cell_geometry.h"

namespace toolkit::tty {

class Canvas {
 public:
  // The whole of `screen_area`, with its top-left cell as 0, 0.
  explicit Canvas(const CellRect& screen_area);

  // A canvas for `rect` (in this canvas's cells): its corner becomes 0, 0 and
  // drawing stays within it.
  Canvas Inside(const CellRect& rect) const;

  void Put(int col, int row, std::wstring_view text, attr_t attributes = A_NORMAL) const;
  void Fill(const CellRect& rect) const;
  void Frame(const CellRect& rect, attr_t attributes = A_NORMAL) const;

 private:
  Canvas(const CellRect& clip, int origin_col, int origin_row);

  CellRect clip_;  // on the screen
  int origin_col_ = 0;
  int origin_row_ = 0;
};

}  // namespace toolkit::tty
