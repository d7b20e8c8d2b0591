#include "toolkit/child_sizing.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace toolkit {

namespace {

// Grows or shrinks `sizes` so that they add up to `target`, the way `style` says.
void Distribute(std::vector<int>& sizes, int target, TChildControlResizeStyle style) {
  const int count = static_cast<int>(sizes.size());
  const int total = std::accumulate(sizes.begin(), sizes.end(), 0);
  if (count == 0 || total == target) return;
  switch (style) {
    case TChildControlResizeStyle::crsAnchorAligning:
    case TChildControlResizeStyle::crsHomogenousSpaceResize:
      return;
    case TChildControlResizeStyle::crsHomogenousChildResize: {
      const int spare = target - total;
      // Floor division, so that a negative remainder still adds up exactly.
      int each = spare / count;
      int rest = spare % count;
      if (rest < 0) {
        each -= 1;
        rest += count;
      }
      for (int i = 0; i < count; ++i) sizes[i] += each + (i < rest ? 1 : 0);
      break;
    }
    case TChildControlResizeStyle::crsScaleChilds: {
      if (total <= 0) return;
      int given = 0;
      for (int i = 0; i < count; ++i) {
        const long long scaled = static_cast<long long>(sizes[i]) * target / total;
        sizes[i] = static_cast<int>(scaled);
        given += sizes[i];
      }
      for (int i = 0; given < target; i = (i + 1) % count, ++given) sizes[i] += 1;
      break;
    }
  }
  for (int& size : sizes) size = std::max(size, 0);
}

}  // namespace

std::optional<TControlChildrenLayout> ChildrenLayoutFromName(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, TControlChildrenLayout>, 3> kNames{{
      {"cclNone", TControlChildrenLayout::cclNone},
      {"cclLeftToRightThenTopToBottom", TControlChildrenLayout::cclLeftToRightThenTopToBottom},
      {"cclTopToBottomThenLeftToRight", TControlChildrenLayout::cclTopToBottomThenLeftToRight},
  }};
  for (const auto& [known, layout] : kNames) {
    if (known == name) return layout;
  }
  return std::nullopt;
}

std::optional<TChildControlResizeStyle> ResizeStyleFromName(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, TChildControlResizeStyle>, 4> kNames{{
      {"crsAnchorAligning", TChildControlResizeStyle::crsAnchorAligning},
      {"crsScaleChilds", TChildControlResizeStyle::crsScaleChilds},
      {"crsHomogenousChildResize", TChildControlResizeStyle::crsHomogenousChildResize},
      {"crsHomogenousSpaceResize", TChildControlResizeStyle::crsHomogenousSpaceResize},
  }};
  for (const auto& [known, style] : kNames) {
    if (known == name) return style;
  }
  return std::nullopt;
}

std::vector<TRect> LayoutChildren(const TControlChildSizing& sizing, TSize client,
                                  const std::vector<TSize>& preferred) {
  const int count = static_cast<int>(preferred.size());
  std::vector<TRect> places(count);
  if (sizing.Layout == TControlChildrenLayout::cclNone || count == 0) {
    for (int i = 0; i < count; ++i) places[i] = {0, 0, preferred[i].width, preferred[i].height};
    return places;
  }

  const int per_line = std::clamp(sizing.ControlsPerLine, 1, count);
  const int lines = (count + per_line - 1) / per_line;
  const bool rows_first = sizing.Layout == TControlChildrenLayout::cclLeftToRightThenTopToBottom;
  const int columns = rows_first ? per_line : lines;
  const int rows = rows_first ? lines : per_line;
  auto column_of = [&](int i) { return rows_first ? i % per_line : i / per_line; };
  auto row_of = [&](int i) { return rows_first ? i / per_line : i % per_line; };

  std::vector<int> widths(columns, 0);
  std::vector<int> heights(rows, 0);
  for (int i = 0; i < count; ++i) {
    widths[column_of(i)] = std::max(widths[column_of(i)], preferred[i].width);
    heights[row_of(i)] = std::max(heights[row_of(i)], preferred[i].height);
  }

  const int room_x = client.width - 2 * sizing.LeftRightSpacing - (columns - 1) * sizing.HorizontalSpacing;
  const int room_y = client.height - 2 * sizing.TopBottomSpacing - (rows - 1) * sizing.VerticalSpacing;
  const int used_x = std::accumulate(widths.begin(), widths.end(), 0);
  const int used_y = std::accumulate(heights.begin(), heights.end(), 0);
  Distribute(widths, std::max(room_x, 0), used_x < room_x ? sizing.EnlargeHorizontal : sizing.ShrinkHorizontal);
  Distribute(heights, std::max(room_y, 0), used_y < room_y ? sizing.EnlargeVertical : sizing.ShrinkVertical);

  std::vector<int> xs(columns);
  std::vector<int> ys(rows);
  for (int c = 0, x = sizing.LeftRightSpacing; c < columns; x += widths[c] + sizing.HorizontalSpacing, ++c) xs[c] = x;
  for (int r = 0, y = sizing.TopBottomSpacing; r < rows; y += heights[r] + sizing.VerticalSpacing, ++r) ys[r] = y;

  for (int i = 0; i < count; ++i) {
    places[i] = {xs[column_of(i)], ys[row_of(i)], widths[column_of(i)], heights[row_of(i)]};
  }
  return places;
}

}  // namespace toolkit
