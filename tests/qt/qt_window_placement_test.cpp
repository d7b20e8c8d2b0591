// Where the Qt front end puts a window: at its stored place where the screen
// has room for it, otherwise moved (never shrunk) into the screen's
// available area; the core keeps the stored place.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <ostream>
#include <string>

#include "kept_in_view_cases.h"
#include "qt_peers.h"
#include "qt_screen_placement.h"
#include "qt_widgetset.h"
#include "toolkit/forms.h"
#include "toolkit/platform/application.h"
#include "unit1.h"

namespace {

using toolkit::qt::KeptInArea;

// The shared table, on each axis in turn, the other axis fitting where it
// stands.
class KeptInAreaTable : public ::testing::TestWithParam<KeptInViewCase> {};

TEST_P(KeptInAreaTable, MovesTheFrameAsLittleAsItTakesOnEachAxis) {
  const KeptInViewCase& given = GetParam();
  EXPECT_EQ(KeptInArea(QRect(given.start, 5, given.length, 10), QRect(given.area_start, 0, given.area_length, 100)),
            QPoint(given.kept, 5));
  EXPECT_EQ(KeptInArea(QRect(5, given.start, 10, given.length), QRect(0, given.area_start, 100, given.area_length)),
            QPoint(5, given.kept));
}

INSTANTIATE_TEST_SUITE_P(Cases, KeptInAreaTable, ::testing::ValuesIn(KeptInViewCases()),
                         [](const auto& info) { return CaseName(info.param); });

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
  EXPECT_TRUE(screen.contains(Window().frameGeometry()))
      << "frame at " << Window().frameGeometry().x() << "," << Window().frameGeometry().y();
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
