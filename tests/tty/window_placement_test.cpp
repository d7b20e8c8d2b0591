// Where a window goes: centred where it fits, scrolled to the part the
// player is at where it does not.
#include "window_placement.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace toolkit::tty {
namespace {

struct PlacementCase {
  std::string name;
  TSize window;
  CellRect shown_part;
  TSize area;
  TPoint scroll_before;
  TPoint origin;
  friend void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }
};

class WindowPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(WindowPlacement, ShowsTheWholeWindowOrAtLeastThePartThePlayerIsAt) {
  const PlacementCase& c = GetParam();
  const WindowPlace place = PlaceWindow(c.window, c.shown_part, c.area, c.scroll_before);
  EXPECT_EQ(place.origin.x, c.origin.x);
  EXPECT_EQ(place.origin.y, c.origin.y);
  // What is kept for next time is where the window now stands.
  EXPECT_EQ(place.scroll.x, std::max(0, -place.origin.x));
  EXPECT_EQ(place.scroll.y, std::max(0, -place.origin.y));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowPlacement,
    ::testing::Values(
        PlacementCase{"FitsCentred", {77, 23}, {6, 3, 30, 1}, {80, 23}, {0, 0}, {1, 0}},
        PlacementCase{"OddSpareCellGoesRight", {76, 20}, {0, 0, 1, 1}, {81, 25}, {0, 0}, {2, 2}},
        PlacementCase{"ExactFitAtTheCorner", {80, 23}, {0, 0, 80, 23}, {80, 23}, {0, 0}, {0, 0}},
        PlacementCase{"FittingAgainForgetsTheOldScroll", {77, 23}, {60, 18, 13, 1}, {100, 34}, {17, 4}, {11, 5}},
        PlacementCase{"WiderScrollsJustEnoughToShowTheRightEnd", {77, 11}, {58, 8, 13, 1}, {40, 11}, {0, 0}, {-31, 0}},
        PlacementCase{"AlreadyInViewDoesNotMove", {77, 11}, {30, 8, 5, 1}, {40, 11}, {20, 0}, {-20, 0}},
        PlacementCase{"BackLeftToTheStart", {77, 11}, {7, 4, 30, 1}, {40, 11}, {31, 0}, {-7, 0}},
        PlacementCase{"PartWiderThanTheAreaShowsItsStart", {77, 11}, {10, 4, 60, 1}, {40, 11}, {0, 0}, {-10, 0}},
        PlacementCase{"NeverPastTheFarEdge", {77, 27}, {0, 26, 77, 1}, {77, 10}, {0, 40}, {0, -17}},
        PlacementCase{"OneLineTerminal", {77, 27}, {57, 18, 13, 1}, {80, 1}, {0, 0}, {1, -18}},
        PlacementCase{"NoLinesAtAll", {77, 27}, {57, 18, 13, 1}, {80, 0}, {0, 0}, {1, -18}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace toolkit::tty
