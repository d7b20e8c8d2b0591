/*
 * Rounds pixel positions to cell positions using 64-bit products and floor division, so negative
 * pixels round the same way as positive ones.
 */
#include "cell_geometry.h"

#include <algorithm>
#include <cstdint>

namespace toolkit::tty {

namespace {

std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
  const std::int64_t quotient = value / divisor;
  // C++ division truncates toward zero, so an inexact negative quotient is lowered by one: -7/2
  // gives -4, not -3.
  return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

}  // namespace

// At 80 pixels to 10 cells, pixel 12 gives floor((240+80)/160) = 2, which is 1.5 rounded up.
int AxisScale::Edge(int pixel) const {
  // pixel * cells / pixels, rounded half up.
  return static_cast<int>(FloorDivide(2 * std::int64_t{pixel} * cells + pixels, 2 * std::int64_t{pixels}));
}

// This floors instead, so pixel 12 at that scale falls in cell 1.
int AxisScale::Holding(int pixel) const { return static_cast<int>(FloorDivide(std::int64_t{pixel} * cells, pixels)); }

AxisScale AxisScale::Of(int pixels, int cells, int pixels_per_cell) {
  // A length of zero or less would make Edge divide by zero, so it takes pixels_per_cell pixels
  // per cell.
  if (pixels <= 0 || cells <= 0) return {pixels_per_cell, 1};
  return {pixels, cells};
}

CellRect CellScale::CellsOf(const TRect& pixels) const {
  const int left = across.Edge(pixels.left);
  const int top = down.Edge(pixels.top);
  return {left, top, across.Edge(pixels.left + pixels.width) - left, down.Edge(pixels.top + pixels.height) - top};
}

// At 8 pixels per cell, 20 pixels gives floor((40+8)/16) = 3.
int CellsAtFullSize(int pixels, int pixels_per_cell) { return std::max(1, AxisScale{pixels_per_cell, 1}.Edge(pixels)); }

int CellsFor(int pixels, int pixels_per_cell, int offered, const std::function<bool(int)>& whole) {
  const int full = CellsAtFullSize(pixels, pixels_per_cell);
  // The offer is clamped to 1 through full, then grown one cell at a time until whole accepts it.
  // Full itself is taken without asking whole.
  int cells = std::clamp(offered, 1, full);
  while (cells < full && !whole(cells)) ++cells;
  return cells;
}

}  // namespace toolkit::tty
