// The answer layout at the edges of what a description can ask for: sums of
// sizes and spacings beyond the range of an int must not wrap around.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "toolkit/child_sizing.h"

namespace {

TEST(LayoutLimits, ThousandsOfAnswersWithTheLargestSpacingKeepTheirOrder) {
  toolkit::TControlChildSizing sizing;
  sizing.Layout = toolkit::TControlChildrenLayout::cclTopToBottomThenLeftToRight;
  sizing.ControlsPerLine = 1;  // one answer per column, so 70000 columns
  sizing.HorizontalSpacing = 32767;
  sizing.EnlargeHorizontal = toolkit::TChildControlResizeStyle::crsHomogenousChildResize;
  sizing.ShrinkHorizontal = toolkit::TChildControlResizeStyle::crsScaleChilds;
  const std::vector<toolkit::TSize> preferred(70000, toolkit::TSize{20, 19});

  const std::vector<toolkit::TRect> places = toolkit::LayoutChildren(sizing, {100, 100}, preferred);

  ASSERT_EQ(places.size(), preferred.size());
  for (std::size_t i = 1; i < places.size(); ++i) {
    ASSERT_GE(places[i].left, places[i - 1].left) << "answer " << i << " wrapped around";
    ASSERT_GE(places[i].width, 0) << "answer " << i;
  }
  EXPECT_EQ(places.back().left, INT_MAX) << "positions past the largest int stay at it";
}

TEST(LayoutLimits, GrowingManyWideAnswersToALargeRoomStaysExact) {
  toolkit::TControlChildSizing sizing;
  sizing.Layout = toolkit::TControlChildrenLayout::cclLeftToRightThenTopToBottom;
  sizing.ControlsPerLine = 3;
  sizing.EnlargeHorizontal = toolkit::TChildControlResizeStyle::crsHomogenousChildResize;
  sizing.ShrinkHorizontal = toolkit::TChildControlResizeStyle::crsScaleChilds;
  // Three columns of a billion pixels each add up to more than an int holds;
  // shrunk to a room of 32767 they must share exactly that room.
  const std::vector<toolkit::TSize> preferred(3, toolkit::TSize{1'000'000'000, 15});

  const std::vector<toolkit::TRect> places = toolkit::LayoutChildren(sizing, {32767, 100}, preferred);

  ASSERT_EQ(places.size(), 3u);
  EXPECT_EQ(places[0].width + places[1].width + places[2].width, 32767);
  EXPECT_EQ(places[1].left, places[0].width);
  EXPECT_EQ(places[2].left, places[0].width + places[1].width);
}

}  // namespace
