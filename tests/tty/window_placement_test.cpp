// Where a window goes: centred where it fits, scrolled to the part the
// player is at where it does not.
#include "window_placement.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "kept_in_view_cases.h"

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

// Scrolling by the rule every front end keeps a window in view by: the view
// is the area, the part the player is at the stretch kept in it. The shared
// table's cases stand on a window long enough to scroll over all of them, on
// each axis in turn.
class ShownPartKeptInView : public ::testing::TestWithParam<KeptInViewCase> {};

TEST_P(ShownPartKeptInView, ScrollsAsLittleAsItTakesOnEachAxis) {
  const KeptInViewCase& given = GetParam();
  constexpr int kLong = 100000;
  constexpr int kOnTheWindow = kLong / 2;
  const int part_start = given.start + kOnTheWindow;
  const int view_start = given.area_start + kOnTheWindow;
  const WindowPlace across =
      PlaceWindow({kLong, 1}, {part_start, 0, given.length, 1}, {given.area_length, 1}, {view_start, 0});
  EXPECT_EQ(part_start + across.origin.x, given.kept - given.area_start) << "across";
  const WindowPlace down =
      PlaceWindow({1, kLong}, {0, part_start, 1, given.length}, {1, given.area_length}, {0, view_start});
  EXPECT_EQ(part_start + down.origin.y, given.kept - given.area_start) << "down";
}

INSTANTIATE_TEST_SUITE_P(Cases, ShownPartKeptInView, ::testing::ValuesIn(KeptInViewCases()),
                         [](const auto& info) { return CaseName(info.param); });

}  // namespace
}  // namespace toolkit::tty
