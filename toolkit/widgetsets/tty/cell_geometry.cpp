#include "cell_geometry.h"

namespace toolkit::tty {

namespace {

int FloorDivide(int value, int divisor) {
  const int quotient = value / divisor;
  return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

}  // namespace

int ColumnEdge(int x_pixels) { return FloorDivide(x_pixels + kPixelsPerColumn / 2, kPixelsPerColumn); }

int RowEdge(int y_pixels) { return FloorDivide(y_pixels + kPixelsPerRow / 2, kPixelsPerRow); }

int RowHolding(int y_pixels) { return FloorDivide(y_pixels, kPixelsPerRow); }

CellRect CellsOf(const TRect& pixels) {
  const int left = ColumnEdge(pixels.left);
  const int top = RowEdge(pixels.top);
  return {left, top, ColumnEdge(pixels.left + pixels.width) - left, RowEdge(pixels.top + pixels.height) - top};
}

}  // namespace toolkit::tty
