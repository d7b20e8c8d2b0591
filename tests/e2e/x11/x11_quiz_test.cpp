// The built program on a real X server, seen only from outside: its windows,
// their titles and sizes, and how it ends when they are closed.
#include <gtest/gtest.h>

#include "quiz_windows.h"
#include "x_session.h"

namespace {

using quiz_windows::kWindows;

const char* ProgramPath() { return QUIZ_PROGRAM; }

class X11Quiz : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(session.Ready()) << "could not start Xvfb";
    session.StartProgram(ProgramPath());
  }
  x11_e2e::XSession session;
};

}  // namespace

TEST_F(X11Quiz, FirstWindowMapsWithItsTitleAndClientSizeAndClosingEndsTheProgram) {
  const auto form1 = session.WaitForWindow("Form1", 20);
  ASSERT_TRUE(form1.has_value()) << "Form1 never appeared";
  const x11_e2e::Geometry geometry = session.ClientGeometry(*form1);
  EXPECT_EQ(geometry.width, kWindows[0].bounds.width);
  EXPECT_EQ(geometry.height, kWindows[0].bounds.height);
  EXPECT_EQ(geometry.x, kWindows[0].bounds.left);
  EXPECT_EQ(geometry.y, kWindows[0].bounds.top);
  EXPECT_FALSE(session.WaitForWindow("Form2", 0.2).has_value());

  session.RequestClose(*form1);
  const auto status = session.WaitForExit(5);
  ASSERT_TRUE(status.has_value()) << "the program did not end after Form1 was closed";
  EXPECT_EQ(*status, 0);
}

TEST_F(X11Quiz, ClosingTheSecondWindowAfterOneAnswerEndsTheProgram) {
  const auto form1 = session.WaitForWindow("Form1", 20);
  ASSERT_TRUE(form1.has_value());
  const x11_e2e::Geometry window = session.ClientGeometry(*form1);
  // In the middle of Button1.
  const quiz_windows::Rect button = kWindows[0].button;
  session.ClickAt(window.x + button.left + button.width / 2, window.y + button.top + button.height / 2);

  // No answer chosen: the notice says so; the player closes it by its close box.
  const auto notice = session.WaitForWindow("project1", 5);
  ASSERT_TRUE(notice.has_value()) << "no notice titled after the program file";
  session.RequestClose(*notice);

  const auto form2 = session.WaitForWindow("Form2", 5);
  ASSERT_TRUE(form2.has_value()) << "Form2 did not follow the notice";
  EXPECT_TRUE(session.WaitUntilHidden(*form1, 5)) << "Form1 still shows";
  EXPECT_EQ(session.ClientGeometry(*form2).width, kWindows[1].bounds.width);
  EXPECT_EQ(session.ClientGeometry(*form2).height, kWindows[1].bounds.height);

  session.RequestClose(*form2);
  const auto status = session.WaitForExit(5);
  ASSERT_TRUE(status.has_value()) << "the program did not end after Form2 was closed";
  EXPECT_EQ(*status, 0);
}
