// A key pressed right after the click on Button1, before the notice has
// shown (the player who clicks and hits Enter at once): it reaches the
// notice once it shows, which it dismisses, and is neither lost nor taken
// by the window behind.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <ostream>
#include <string>

#include "quiz_windows.h"
#include "x_session.h"

namespace {

using quiz_windows::kWindows;

struct DismissingKey {
  std::string name;
  KeySym key;
  friend void PrintTo(const DismissingKey& given, std::ostream* out) { *out << given.name; }
};

class KeyRightAfterButton1 : public ::testing::TestWithParam<DismissingKey> {};

TEST_P(KeyRightAfterButton1, DismissesTheNoticeOnEveryQuestion) {
  x11_e2e::XSession session;
  ASSERT_TRUE(session.Ready()) << "could not start Xvfb";
  session.StartProgram(QUIZ_PROGRAM);

  const char* next_captions[] = {"Form2", "Form3", "Form1"};
  for (std::size_t question = 0; question < kWindows.size(); ++question) {
    SCOPED_TRACE(kWindows[question].caption);
    const auto window = session.WaitForWindow(kWindows[question].caption, 20);
    ASSERT_TRUE(window.has_value()) << "not shown\n" << session.ProgramErrors();
    const x11_e2e::Geometry geometry = session.ClientGeometry(*window);
    const quiz_windows::Rect button = kWindows[question].button;
    // Both reach the X server before the program has even seen the click.
    session.ClickAt(geometry.x + button.left + button.width / 2, geometry.y + button.top + button.height / 2);
    session.PressKey(GetParam().key);

    EXPECT_TRUE(session.WaitForWindow(next_captions[question], 10).has_value())
        << "the key did not dismiss the notice";
    EXPECT_FALSE(session.FindWindow("project1").has_value()) << "a notice is still open";
    if (HasFailure()) return;
  }
  session.RequestClose(*session.FindWindow("Form1"));
  const auto status = session.WaitForExit(5);
  ASSERT_TRUE(status.has_value()) << "the program did not end after the result view was closed";
  EXPECT_EQ(*status, 0) << session.ProgramErrors();
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyRightAfterButton1,
                         ::testing::Values(DismissingKey{"Enter", XK_Return}, DismissingKey{"Escape", XK_Escape},
                                           DismissingKey{"Space", XK_space}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
