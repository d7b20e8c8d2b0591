// How a window's stored pixel layout maps onto character cells. Each window
// gets a scale of its own, one per axis: the client area's so many pixels
// become so many columns and lines, and every edge goes to the nearest cell
// edge, so controls that meet in pixels still meet in cells and the layout
// keeps its shape.
#pragma once

#include <functional>

#include "toolkit/types.h"

namespace toolkit::tty {

// The full size of a window: a cell of 8 pixels across and 16 down (the
// proportions of a common terminal font). A window is never drawn larger,
// however large the terminal.
inline constexpr int kPixelsPerColumn = 8;
inline constexpr int kPixelsPerRow = 16;

// A rectangle of cells; Right() and Bottom() lie one past the last cell.
struct CellRect {
  int col = 0;
  int row = 0;
  int width = 0;
  int height = 0;

  int Right() const { return col + width; }
  int Bottom() const { return row + height; }
  bool Contains(int at_col, int at_row) const {
    return at_col >= col && at_col < Right() && at_row >= row && at_row < Bottom();
  }
  bool Empty() const { return width <= 0 || height <= 0; }
  bool Overlaps(const CellRect& other) const {
    return !Empty() && !other.Empty() && col < other.Right() && other.col < Right() && row < other.Bottom() &&
           other.row < Bottom();
  }
  CellRect Moved(int by_cols, int by_rows) const { return {col + by_cols, row + by_rows, width, height}; }
};

// One axis: `pixels` become `cells`. Both are positive.
struct AxisScale {
  int pixels = 1;
  int cells = 1;

  // The cell edge nearest to a pixel edge.
  int Edge(int pixel) const;
  // The cell that holds a pixel.
  int Holding(int pixel) const;

  // The scale at which `pixels` take `cells`; a length of no pixels gets
  // the full-size scale, `pixels_per_cell` to a cell.
  static AxisScale Of(int pixels, int cells, int pixels_per_cell);
};

struct CellScale {
  AxisScale across{kPixelsPerColumn, 1};
  AxisScale down{kPixelsPerRow, 1};

  CellRect CellsOf(const TRect& pixels) const;
};

// The cells a length of `pixels` takes at full size: the nearest whole
// number, and at least one.
int CellsAtFullSize(int pixels, int pixels_per_cell);

// The cells to give an axis of `pixels`: as many as are `offered`, but never
// more than at full size, and more than offered (up to the full size) where
// fewer would not keep the texts whole, as `whole(cells)` tells.
int CellsFor(int pixels, int pixels_per_cell, int offered, const std::function<bool(int)>& whole);

}  // namespace toolkit::tty
