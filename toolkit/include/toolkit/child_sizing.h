// How a container lays out its children in lines: the ChildSizing settings and
// the arithmetic that turns them and the children's preferred sizes into places.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "toolkit/types.h"

namespace toolkit {

enum class TControlChildrenLayout {
  cclNone,
  cclLeftToRightThenTopToBottom,
  cclTopToBottomThenLeftToRight,
};

enum class TChildControlResizeStyle {
  crsAnchorAligning,         // children keep their preferred size
  crsScaleChilds,            // in proportion to each child's size
  crsHomogenousChildResize,  // the same amount for every child
  crsHomogenousSpaceResize,  // the room goes between the children
};

std::optional<TControlChildrenLayout> ChildrenLayoutFromName(std::string_view name);
std::optional<TChildControlResizeStyle> ResizeStyleFromName(std::string_view name);

struct TControlChildSizing {
  int LeftRightSpacing = 0;
  int TopBottomSpacing = 0;
  int HorizontalSpacing = 0;
  int VerticalSpacing = 0;
  TChildControlResizeStyle EnlargeHorizontal = TChildControlResizeStyle::crsAnchorAligning;
  TChildControlResizeStyle EnlargeVertical = TChildControlResizeStyle::crsAnchorAligning;
  TChildControlResizeStyle ShrinkHorizontal = TChildControlResizeStyle::crsAnchorAligning;
  TChildControlResizeStyle ShrinkVertical = TChildControlResizeStyle::crsAnchorAligning;
  TControlChildrenLayout Layout = TControlChildrenLayout::cclNone;
  int ControlsPerLine = 0;
  bool operator==(const TControlChildSizing&) const = default;
};

// Places children of the given preferred sizes inside a client area of the
// given size, in the order given. With cclNone every child keeps (0,0) and
// its preferred size.
std::vector<TRect> LayoutChildren(const TControlChildSizing& sizing, TSize client, const std::vector<TSize>& preferred);

}  // namespace toolkit
