// The layout of children in lines: growing, shrinking and spacing.
#include <gtest/gtest.h>

#include "toolkit/child_sizing.h"

using toolkit::LayoutChildren;
using toolkit::TChildControlResizeStyle;
using toolkit::TControlChildrenLayout;
using toolkit::TControlChildSizing;
using toolkit::TRect;
using toolkit::TSize;

namespace {

// Builds a sizing with one control per line, a LeftRightSpacing of 6 and one style for both axes,
// so every case below expects its children at left 6.
TControlChildSizing OneColumn(TChildControlResizeStyle enlarge, TChildControlResizeStyle shrink) {
  TControlChildSizing sizing;
  sizing.Layout = TControlChildrenLayout::cclLeftToRightThenTopToBottom;
  sizing.ControlsPerLine = 1;
  sizing.LeftRightSpacing = 6;
  sizing.EnlargeHorizontal = sizing.EnlargeVertical = enlarge;
  sizing.ShrinkHorizontal = sizing.ShrinkVertical = shrink;
  return sizing;
}

}  // namespace

struct LayoutCase {
  const char* name;
  TControlChildSizing sizing;
  TSize client;
  std::vector<TSize> preferred;
  std::vector<TRect> expected;
};

void PrintTo(const LayoutCase& layout, std::ostream* out) { *out << layout.name; }

namespace toolkit {
// Lives in toolkit so that argument-dependent lookup finds it for TRect, and a failed comparison
// then shows each rectangle's left, top, width and height.
void PrintTo(const TRect& r, std::ostream* out) {
  *out << "{" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "}";
}
}  // namespace toolkit

class ChildLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ChildLayout, PlacesEveryChild) {
  // The whole vector is compared, so the number and the order of the rectangles must match the
  // children.
  EXPECT_EQ(LayoutChildren(GetParam().sizing, GetParam().client, GetParam().preferred), GetParam().expected);
}

const auto kHomogenous = TChildControlResizeStyle::crsHomogenousChildResize;
const auto kScale = TChildControlResizeStyle::crsScaleChilds;
const auto kKeep = TChildControlResizeStyle::crsAnchorAligning;

// In enlarge_evenly the width is 252 - 2 × 6 = 240, and 251 / 4 gives 62 with 3 over, so the first
// three rows are 63 high and the last is 62. In shrink_in_proportion, 60 preferred pixels must fit
// into 30, which halves the heights 20 and 40. keep_preferred gives every child the widest
// preferred width, 70. Each case name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChildLayout,
    ::testing::Values(
        // Spare room shared evenly, the odd pixels to the first lines.
        LayoutCase{"enlarge_evenly",
                   OneColumn(kHomogenous, kScale),
                   {252, 251},
                   {{100, 19}, {80, 19}, {150, 19}, {90, 19}},
                   {{6, 0, 240, 63}, {6, 63, 240, 63}, {6, 126, 240, 63}, {6, 189, 240, 62}}},
        // Missing room taken in proportion to each child's size.
        LayoutCase{"shrink_in_proportion",
                   OneColumn(kHomogenous, kScale),
                   {112, 30},
                   {{200, 20}, {200, 40}},
                   {{6, 0, 100, 10}, {6, 10, 100, 20}}},
        LayoutCase{"keep_preferred",
                   OneColumn(kKeep, kKeep),
                   {300, 300},
                   {{50, 20}, {70, 20}},
                   {{6, 0, 70, 20}, {6, 20, 70, 20}}},
        LayoutCase{"no_layout", TControlChildSizing{}, {300, 300}, {{50, 20}}, {{0, 0, 50, 20}}},
        LayoutCase{"no_children", OneColumn(kHomogenous, kScale), {300, 300}, {}, {}},
        LayoutCase{
            "no_room", OneColumn(kHomogenous, kScale), {0, 0}, {{50, 20}, {50, 20}}, {{6, 0, 0, 0}, {6, 0, 0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Four 10 by 10 children in a 100 by 100 client share 50 by 50 cells. Child 1 sits right of child
// 0 when rows fill first and below it when columns fill first.
TEST(ChildLayoutGrid, TwoPerLineFillsRowsFirstOrColumnsFirst) {
  TControlChildSizing sizing = OneColumn(kHomogenous, kScale);
  sizing.ControlsPerLine = 2;
  sizing.LeftRightSpacing = 0;
  const std::vector<TSize> four(4, TSize{10, 10});

  const auto rows_first = LayoutChildren(sizing, {100, 100}, four);
  EXPECT_EQ(rows_first[1], (TRect{50, 0, 50, 50}));
  EXPECT_EQ(rows_first[2], (TRect{0, 50, 50, 50}));

  sizing.Layout = TControlChildrenLayout::cclTopToBottomThenLeftToRight;
  const auto columns_first = LayoutChildren(sizing, {100, 100}, four);
  EXPECT_EQ(columns_first[1], (TRect{0, 50, 50, 50}));
  EXPECT_EQ(columns_first[2], (TRect{50, 0, 50, 50}));
}
