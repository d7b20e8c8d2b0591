// Where the Qt front end puts a window: at its stored place where the screen
// has room for it, otherwise moved (never shrunk) into the screen's
// available area; the core keeps the stored place.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <ostream>
#include <string>

#include "qt_peers.h"
#include "qt_screen_placement.h"
#include "qt_widgetset.h"
#include "toolkit/forms.h"
#include "unit1.h"

namespace {

using toolkit::qt::KeptInArea;

struct PlacementCase {
  std::string name;
  QRect frame;
  QRect area;
  QPoint expected;
  friend void PrintTo(const PlacementCase& given, std::ostream* out) { *out << given.name; }
};

class KeptInAreaTable : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(KeptInAreaTable, MovesTheFrameAsLittleAsItTakes) {
  const PlacementCase& given = GetParam();
  EXPECT_EQ(KeptInArea(given.frame, given.area), given.expected);
}

// A 640 x 480 screen; a second screen right of a first one, with a 30-pixel
// panel along its top.
const QRect kVga(0, 0, 640, 480);
const QRect kRightScreenBelowPanel(1280, 30, 800, 570);

INSTANTIATE_TEST_SUITE_P(
    Frames, KeptInAreaTable,
    ::testing::Values(PlacementCase{"FitsWhereStored", {20, 30, 400, 300}, kVga, {20, 30}},
                      PlacementCase{"TouchesTheEdgesExactly", {240, 180, 400, 300}, kVga, {240, 180}},
                      PlacementCase{"PastTheRightAndBottomEdges", {495, 179, 599, 398}, kVga, {41, 82}},
                      PlacementCase{"PastTheLeftAndTopEdges", {-50, -20, 400, 300}, kVga, {0, 0}},
                      PlacementCase{"WiderThanTheScreen", {100, 100, 700, 300}, kVga, {0, 100}},
                      PlacementCase{"TallerThanTheScreen", {100, 100, 400, 500}, kVga, {100, 0}},
                      PlacementCase{"LargerThanTheScreen", {300, 200, 1000, 800}, kVga, {0, 0}},
                      PlacementCase{"OnASecondScreenUnderAPanel", {1900, 10, 400, 300}, kRightScreenBelowPanel,
                                    {1680, 30}},
                      PlacementCase{"LargerThanASecondScreen", {1300, 40, 900, 700}, kRightScreenBelowPanel,
                                    {1280, 30}}),
    [](const auto& info) { return info.param.name; });

class QtWindowPlacement : public ::testing::Test {
 protected:
  void SetUp() override {
    toolkit::ResetApplication(toolkit::qt::CreateWidgetSet());
    toolkit::RequireDerivedFormResource = true;
    toolkit::Application->CreateForm(Unit1::Form1);
  }
  void TearDown() override { toolkit::ResetApplication(nullptr); }

  static QWidget& Window() { return *dynamic_cast<toolkit::qt::QtPeer&>(*Unit1::Form1->Peer()).Widget(); }
  static QRect Screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

TEST_F(QtWindowPlacement, AWindowPastTheScreenIsMovedIntoItAndTheCoreKeepsItsPlace) {
  const QRect screen = Screen();
  Unit1::Form1->SetBounds({screen.right() - 100, screen.bottom() - 50, 300, 200});
  Unit1::Form1->Show();
  EXPECT_TRUE(screen.contains(Window().frameGeometry())) << "frame at " << Window().frameGeometry().x() << ","
                                                         << Window().frameGeometry().y();
  EXPECT_EQ(Window().size(), QSize(300, 200));
  EXPECT_EQ(Unit1::Form1->Left(), screen.right() - 100);
  EXPECT_EQ(Unit1::Form1->Top(), screen.bottom() - 50);

  // Where there is room, the stored place holds again.
  Unit1::Form1->SetBounds({screen.x() + 40, screen.y() + 30, 300, 200});
  EXPECT_EQ(Window().frameGeometry().topLeft(), QPoint(screen.x() + 40, screen.y() + 30));
}

TEST_F(QtWindowPlacement, AWindowLargerThanTheScreenShowsItsTopLeftCorner) {
  const QRect screen = Screen();
  Unit1::Form1->SetBounds({screen.x() + 200, screen.y() + 100, screen.width() + 50, screen.height() + 50});
  Unit1::Form1->Show();
  EXPECT_EQ(Window().frameGeometry().topLeft(), screen.topLeft());
  EXPECT_EQ(Window().size(), QSize(screen.width() + 50, screen.height() + 50)) << "the window was shrunk";
}

}  // namespace
