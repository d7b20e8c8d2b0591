// Pixels to cells: each window's scale, and how many cells an axis gets.
#include "cell_geometry.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace toolkit::tty {
namespace {

// One AxisScale case. The edge is the pixel rounded to the nearest cell edge, with halves rounding
// up. The holding cell is the pixel floored to the cell it lies in.
struct EdgeCase {
  std::string name;
  AxisScale scale;
  int pixel;
  int edge;     // nearest cell edge
  int holding;  // cell holding the pixel
  friend void PrintTo(const EdgeCase& c, std::ostream* out) { *out << c.name; }
};

class AxisScaleEdges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(AxisScaleEdges, RoundToTheNearestEdgeAndHoldByTheCellBelow) {
  const EdgeCase& c = GetParam();
  EXPECT_EQ(c.scale.Edge(c.pixel), c.edge);
  EXPECT_EQ(c.scale.Holding(c.pixel), c.holding);
}

// Worked example: with {398, 21}, pixel 296 is 296 x 21 / 398, about 15.6, giving edge 16 and
// holding cell 15. With {8, 1}, pixel -4 is -0.5, so its edge rounds up to 0 while it lies in cell
// -1. With {3, 1000}, pixel 2000000 is about 666666666.7.
INSTANTIATE_TEST_SUITE_P(
    Cases, AxisScaleEdges,
    ::testing::Values(
        EdgeCase{"FullSizeJustBelowHalf", {8, 1}, 3, 0, 0}, EdgeCase{"FullSizeHalfRoundsUp", {8, 1}, 4, 1, 0},
        EdgeCase{"FullSizeWholeCell", {8, 1}, 16, 2, 2},
        EdgeCase{"NegativeRoundsTowardMinusInfinity", {8, 1}, -5, -1, -1}, EdgeCase{"NegativeHalf", {8, 1}, -4, 0, -1},
        // Form1's 398 pixels into the 21 lines an 80 x 24 terminal offers.
        EdgeCase{"ScaledDown", {398, 21}, 296, 16, 15}, EdgeCase{"ScaledDownOddEnd", {398, 21}, 398, 21, 21},
        EdgeCase{"OnePixelOneCell", {1, 1}, 7, 7, 7},
        EdgeCase{"HugeCoordinatesDoNotOverflow", {3, 1000}, 2000000, 666666667, 666666666}),
    [](const auto& info) { return info.param.name; });

// When either length given to Of is zero or negative, Of falls back to the full-size scale of the
// per-cell constant. So 16 and 32 reach the same edge as they would at full size.
TEST(AxisScale, ALengthOfNoPixelsGetsTheFullSizeScale) {
  EXPECT_EQ(AxisScale::Of(0, 5, kPixelsPerColumn).Edge(16), 2);
  EXPECT_EQ(AxisScale::Of(-10, 5, kPixelsPerRow).Edge(32), 2);
  EXPECT_EQ(AxisScale::Of(100, 0, kPixelsPerRow).Edge(32), 2);
}

// Both rectangles go through one shared scale. So the left one's right edge (10 + 133 = 143) and
// bottom (25 + 100 = 125) land on the same cells as the right one's left and top.
TEST(CellScale, ControlsThatMeetInPixelsMeetInCells) {
  const CellScale scale{{599, 75}, {398, 21}};
  const CellRect left = scale.CellsOf({10, 25, 133, 100});
  const CellRect right = scale.CellsOf({143, 125, 50, 77});
  EXPECT_EQ(left.Right(), right.col);
  EXPECT_EQ(left.Bottom(), right.row);
}

// Right is exclusive: a rectangle starting at column 38 sits beside one ending at 6 + 32 = 38. A
// zero width or height never overlaps, even at a position inside the other rectangle.
TEST(CellRect, OverlapsOnlyWhereBothHaveCells) {
  const CellRect answers{6, 2, 32, 15};
  EXPECT_TRUE(answers.Overlaps({37, 16, 5, 1}));
  EXPECT_FALSE(answers.Overlaps({38, 2, 5, 1})) << "side by side";
  EXPECT_FALSE(answers.Overlaps({6, 17, 32, 1})) << "one below the other";
  EXPECT_FALSE(answers.Overlaps({10, 5, 0, 1})) << "an empty label draws nothing";
  EXPECT_FALSE(CellRect({10, 5, 4, 0}).Overlaps(answers));
}

struct CellsCase {
  std::string name;
  int pixels;
  int pixels_per_cell;
  int offered;
  // The predicate is true from this many cells upward.
  int whole_from;  // the texts are whole from this many cells on
  int cells;
  friend void PrintTo(const CellsCase& c, std::ostream* out) { *out << c.name; }
};

class CellsForAxis : public ::testing::TestWithParam<CellsCase> {};

TEST_P(CellsForAxis, GivesWhatIsOfferedUpToFullSizeButNeverCutsTexts) {
  const CellsCase& c = GetParam();
  // CellsFor gives the offered cells, capped at the full-size count. It raises the count until the
  // texts fit. If no count up to full size fits, the full size is the answer; an offer of -1 still
  // reaches 6.
  EXPECT_EQ(CellsFor(c.pixels, c.pixels_per_cell, c.offered, [&](int cells) { return cells >= c.whole_from; }),
            c.cells);
}

INSTANTIATE_TEST_SUITE_P(Cases, CellsForAxis,
                         ::testing::Values(CellsCase{"RoomEnoughGivesFullSize", 398, 16, 40, 0, 25},
                                           CellsCase{"LessRoomScalesDown", 398, 16, 21, 6, 21},
                                           CellsCase{"TextsStopTheShrinking", 398, 16, 4, 6, 6},
                                           CellsCase{"OneLineTerminal", 398, 16, -1, 6, 6},
                                           CellsCase{"TextsNeverWholeStayAtFullSize", 398, 16, 10, 1000, 25},
                                           CellsCase{"OddFullSizeRoundsToNearest", 599, 8, 100, 0, 75},
                                           CellsCase{"TinyLengthStillOneCell", 3, 8, 50, 0, 1},
                                           CellsCase{"NoPixelsOneCell", 0, 8, 50, 0, 1}),
                         [](const auto& info) { return info.param.name; });

// Full size is pixels over pixels per cell, rounded to the nearest whole number and at least one.
// For example, 599 / 8 is about 74.9, giving 75; 398 rows give 25, as in the CellsFor case with 16
// per cell.
TEST(CellsAtFullSize, IsTheNearestWholeNumberOfCellsAndAtLeastOne) {
  EXPECT_EQ(CellsAtFullSize(599, kPixelsPerColumn), 75);
  EXPECT_EQ(CellsAtFullSize(398, kPixelsPerRow), 25);
  EXPECT_EQ(CellsAtFullSize(4, kPixelsPerColumn), 1);
  EXPECT_EQ(CellsAtFullSize(0, kPixelsPerColumn), 1);
}

}  // namespace
}  // namespace toolkit::tty
