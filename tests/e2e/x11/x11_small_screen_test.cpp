// Screens smaller than the stored places ask for (a small screen, a scale
// factor that halves one, a screen smaller than the windows): every question
// window, the notice and the result view lie wholly on the screen, moved but
// never shrunk; a window larger than the screen shows its top-left corner.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "quiz_windows.h"
#include "x_session.h"

namespace {

using quiz_windows::kWindows;

struct SmallScreen {
  std::string name;
  int width;
  int height;
  std::vector<std::string> environment;
  // Whole pixels of a window per stored pixel: 2 under QT_SCALE_FACTOR=2.
  int scale;
  friend void PrintTo(const SmallScreen& given, std::ostream* out) { *out << given.name; }
};

// On each axis: inside the screen where the window fits, otherwise starting
// at the screen's edge.
void ExpectOnScreen(const x11_e2e::Geometry& window, const x11_e2e::Geometry& screen, const std::string& what) {
  SCOPED_TRACE(what + " at " + std::to_string(window.x) + "," + std::to_string(window.y) + " (" +
               std::to_string(window.width) + " x " + std::to_string(window.height) + ")");
  if (window.width <= screen.width) {
    EXPECT_GE(window.x, screen.x);
    EXPECT_LE(window.x + window.width, screen.x + screen.width);
  } else {
    EXPECT_EQ(window.x, screen.x);
  }
  if (window.height <= screen.height) {
    EXPECT_GE(window.y, screen.y);
    EXPECT_LE(window.y + window.height, screen.y + screen.height);
  } else {
    EXPECT_EQ(window.y, screen.y);
  }
}

class OnASmallScreen : public ::testing::TestWithParam<SmallScreen> {};

TEST_P(OnASmallScreen, EveryWindowAndNoticeLiesOnTheScreen) {
  const SmallScreen& given = GetParam();
  x11_e2e::XSession session(std::to_string(given.width) + "x" + std::to_string(given.height));
  ASSERT_TRUE(session.Ready()) << "could not start Xvfb";
  const x11_e2e::Geometry screen = session.ScreenGeometry();
  // On a screen larger than asked for every window would fit anyway.
  ASSERT_EQ(screen.width, given.width);
  ASSERT_EQ(screen.height, given.height);
  session.StartProgram(QUIZ_PROGRAM, given.environment);

  for (const quiz_windows::QuestionWindow& expected : kWindows) {
    const auto window = session.WaitForWindow(expected.caption, 20);
    ASSERT_TRUE(window.has_value()) << expected.caption << " never appeared\n" << session.ProgramErrors();
    const x11_e2e::Geometry geometry = session.ClientGeometry(*window);
    const int scale = given.scale;
    EXPECT_EQ(geometry.width, expected.bounds.width * scale) << expected.caption;
    EXPECT_EQ(geometry.height, expected.bounds.height * scale) << expected.caption;
    ExpectOnScreen(geometry, screen, expected.caption);

    const quiz_windows::Rect button = expected.button;
    session.ClickAt(geometry.x + (button.left + button.width / 2) * scale,
                    geometry.y + (button.top + button.height / 2) * scale);
    const auto notice = session.WaitForWindow("project1", 10);
    ASSERT_TRUE(notice.has_value()) << "no notice after Button1 of " << expected.caption;
    ExpectOnScreen(session.ClientGeometry(*notice), screen, std::string("the notice over ") + expected.caption);
    session.RequestClose(*notice);
  }

  const auto result = session.WaitForWindow("Form1", 10);
  ASSERT_TRUE(result.has_value()) << "the result view never appeared";
  ExpectOnScreen(session.ClientGeometry(*result), screen, "the result view");
  session.RequestClose(*result);
  const auto status = session.WaitForExit(5);
  ASSERT_TRUE(status.has_value()) << "the program did not end after the result view was closed";
  EXPECT_EQ(*status, 0) << session.ProgramErrors();
}

// 560 x 380 is smaller than every window, yet shows each Button1 once the
// window's top-left corner is at the screen's.
INSTANTIATE_TEST_SUITE_P(Screens, OnASmallScreen,
                         ::testing::Values(SmallScreen{"VgaScreen", 640, 480, {}, 1},
                                           SmallScreen{"ScaledTwice", 1280, 1024, {"QT_SCALE_FACTOR=2"}, 2},
                                           SmallScreen{"SmallerThanEveryWindow", 560, 380, {}, 1}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
