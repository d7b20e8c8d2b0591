/*
 * Lays child controls out on a grid inside a client area, and maps layout and resize-style names
 * to their enum values. LayoutChildren sizes each column to its widest child and each row to its
 * tallest. Distribute then grows or shrinks those sizes to fill the room left after spacings,
 * using the enlarge or the shrink style depending on whether the preferred sizes fall short of
 * that room. Positions come from running sums of sizes and spacings, worked out in 64 bits and
 * clamped back to int by Saturated.
 */
#include "toolkit/child_sizing.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <numeric>
#include <utility>

namespace toolkit {

namespace {

// Sums and positions are worked out in 64 bits and brought back into an int at
// the end: a description may list tens of thousands of answers with large
// spacings, and their sum must not wrap around.
int Saturated(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::int64_t Sum(const std::vector<int>& sizes) { return std::accumulate(sizes.begin(), sizes.end(), std::int64_t{0}); }

// Grows or shrinks `sizes` so that they add up to `target`, the way `style` says.
void Distribute(std::vector<int>& sizes, int target, TChildControlResizeStyle style) {
  const std::int64_t count = static_cast<std::int64_t>(sizes.size());
  const std::int64_t total = Sum(sizes);
  if (count == 0 || total == target) return;
  // Anchor aligning and homogenous space resize leave the sizes as they are.
  switch (style) {
    case TChildControlResizeStyle::crsAnchorAligning:
    case TChildControlResizeStyle::crsHomogenousSpaceResize:
      return;
    case TChildControlResizeStyle::crsHomogenousChildResize: {
      const std::int64_t spare = target - total;
      // Floor division, so that a negative remainder still adds up exactly.
      std::int64_t each = spare / count;
      std::int64_t rest = spare % count;
      if (rest < 0) {
        each -= 1;
        rest += count;
      }
      // Example: sizes summing 10 over 3 children with target 5 give spare -5, then each -2 and
      // rest 1 after the adjustment. The first size shrinks by 1 and the other two by 2, for
      // exactly -5.
      for (std::int64_t i = 0; i < count; ++i) sizes[i] = Saturated(sizes[i] + each + (i < rest ? 1 : 0));
      break;
    }
    case TChildControlResizeStyle::crsScaleChilds: {
      // Scaling divides by the total, so a total of zero or less leaves the sizes unchanged.
      if (total <= 0) return;
      std::int64_t given = 0;
      for (std::int64_t i = 0; i < count; ++i) {
        sizes[i] = Saturated(sizes[i] * std::int64_t{target} / total);
        given += sizes[i];
      }
      // Rounding down loses up to one unit per size, and this loop hands the units out one by one
      // from the first size. Example: 1, 1, 1 scaled to 10 give 3, 3, 3, then 4, 3, 3.
      for (std::int64_t i = 0; given < target; i = (i + 1) % count, ++given) sizes[i] += 1;
      break;
    }
  }
  // A size shrunk below zero becomes zero, so the sizes may then add up to more than the target.
  for (int& size : sizes) size = std::max(size, 0);
}

}  // namespace

namespace {

template <class T, std::size_t N>
std::optional<T> FindByName(const std::array<std::pair<std::string_view, T>, N>& names, std::string_view name) {
  // Linear search, first match wins; an unknown name gives nullopt.
  for (const auto& [known, value] : names) {
    if (known == name) return value;
  }
  return std::nullopt;
}

}  // namespace

std::optional<TControlChildrenLayout> ChildrenLayoutFromName(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, TControlChildrenLayout>, 3> kNames{{
      {"cclNone", TControlChildrenLayout::cclNone},
      {"cclLeftToRightThenTopToBottom", TControlChildrenLayout::cclLeftToRightThenTopToBottom},
      {"cclTopToBottomThenLeftToRight", TControlChildrenLayout::cclTopToBottomThenLeftToRight},
  }};
  return FindByName(kNames, name);
}

std::optional<TChildControlResizeStyle> ResizeStyleFromName(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, TChildControlResizeStyle>, 4> kNames{{
      {"crsAnchorAligning", TChildControlResizeStyle::crsAnchorAligning},
      {"crsScaleChilds", TChildControlResizeStyle::crsScaleChilds},
      {"crsHomogenousChildResize", TChildControlResizeStyle::crsHomogenousChildResize},
      {"crsHomogenousSpaceResize", TChildControlResizeStyle::crsHomogenousSpaceResize},
  }};
  return FindByName(kNames, name);
}

std::vector<TRect> LayoutChildren(const TControlChildSizing& sizing, TSize client,
                                  const std::vector<TSize>& preferred) {
  const int count = static_cast<int>(preferred.size());
  std::vector<TRect> places(count);
  // With no layout or no children, each child keeps its preferred size at the origin.
  if (sizing.Layout == TControlChildrenLayout::cclNone || count == 0) {
    for (int i = 0; i < count; ++i) places[i] = {0, 0, preferred[i].width, preferred[i].height};
    return places;
  }

  // ControlsPerLine below 1 counts as 1, and above the count as the count. Example: 5 children at
  // 2 per line make 3 lines, which is 2 columns by 3 rows left to right, or 3 columns by 2 rows
  // top to bottom.
  const int per_line = std::clamp(sizing.ControlsPerLine, 1, count);
  const int lines = (count + per_line - 1) / per_line;
  const bool rows_first = sizing.Layout == TControlChildrenLayout::cclLeftToRightThenTopToBottom;
  const int columns = rows_first ? per_line : lines;
  const int rows = rows_first ? lines : per_line;
  // Example: left to right at 2 per line, child 3 sits in column 1, row 1. Top to bottom, it sits
  // in column 1, row 1 as well, while child 2 sits in column 1, row 0.
  auto column_of = [&](int i) { return rows_first ? i % per_line : i / per_line; };
  auto row_of = [&](int i) { return rows_first ? i / per_line : i % per_line; };

  std::vector<int> widths(columns, 0);
  std::vector<int> heights(rows, 0);
  for (int i = 0; i < count; ++i) {
    widths[column_of(i)] = std::max(widths[column_of(i)], preferred[i].width);
    heights[row_of(i)] = std::max(heights[row_of(i)], preferred[i].height);
  }

  // Room is the client size less both outer spacings and the gaps between cells. It can be
  // negative and is treated as zero when distributing.
  const std::int64_t room_x = std::int64_t{client.width} - 2 * std::int64_t{sizing.LeftRightSpacing} -
                              (columns - 1) * std::int64_t{sizing.HorizontalSpacing};
  const std::int64_t room_y = std::int64_t{client.height} - 2 * std::int64_t{sizing.TopBottomSpacing} -
                              (rows - 1) * std::int64_t{sizing.VerticalSpacing};
  const std::int64_t used_x = Sum(widths);
  const std::int64_t used_y = Sum(heights);
  // An exact fit picks the shrink style, but Distribute then changes nothing.
  Distribute(widths, Saturated(std::max<std::int64_t>(room_x, 0)),
             used_x < room_x ? sizing.EnlargeHorizontal : sizing.ShrinkHorizontal);
  Distribute(heights, Saturated(std::max<std::int64_t>(room_y, 0)),
             used_y < room_y ? sizing.EnlargeVertical : sizing.ShrinkVertical);

  std::vector<int> xs(columns);
  std::vector<int> ys(rows);
  std::int64_t x = sizing.LeftRightSpacing;
  // Each column starts after the outer spacing plus all widths and gaps before it.
  for (int c = 0; c < columns; x += std::int64_t{widths[c]} + sizing.HorizontalSpacing, ++c) xs[c] = Saturated(x);
  std::int64_t y = sizing.TopBottomSpacing;
  for (int r = 0; r < rows; y += std::int64_t{heights[r]} + sizing.VerticalSpacing, ++r) ys[r] = Saturated(y);

  for (int i = 0; i < count; ++i) {
    // Every child fills its whole cell rather than keeping its preferred size.
    places[i] = {xs[column_of(i)], ys[row_of(i)], widths[column_of(i)], heights[row_of(i)]};
  }
  return places;
}

}  // namespace toolkit
