// How the stored pixel layout maps onto character cells. One fixed rule for
// every window: a cell is 8 pixels wide and 16 high (the proportions of a
// common terminal font), and every edge is rounded to the nearest cell, so
// controls that meet in pixels still meet in cells and the layout keeps its
// shape.
#pragma once

#include "toolkit/types.h"

namespace toolkit::tty {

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
  CellRect Moved(int by_cols, int by_rows) const { return {col + by_cols, row + by_rows, width, height}; }
};

// The cell edge nearest to a pixel edge.
int ColumnEdge(int x_pixels);
int RowEdge(int y_pixels);
// The cell row that holds a pixel row.
int RowHolding(int y_pixels);

CellRect CellsOf(const TRect& pixels);

}  // namespace toolkit::tty
