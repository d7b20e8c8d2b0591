// A key pressed right after Button1, before the notice has shown (the player
// who clicks or hits Enter and then Enter again at once): it reaches the
// notice once it shows, which it dismisses, and is neither lost nor taken
// by the window behind or by Button1 itself.
#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <vector>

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

    EXPECT_TRUE(session.WaitForWindow(next_captions[question], 10).has_value()) << "the key did not dismiss the notice";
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

// How the player presses Button1 of Form1.
enum class Press { Enter, Space, Click };

struct Burst {
  std::string name;
  Press press;
  unsigned long gap_ms;  // between pressing Button1 and the next key
  KeySym next_key;
  friend void PrintTo(const Burst& given, std::ostream* out) { *out << given.name; }
};

class NextKeyAfterButton1 : public ::testing::TestWithParam<Burst> {};

TEST_P(NextKeyAfterButton1, ReachesTheNoticeWhateverPressedButton1) {
  const Burst& burst = GetParam();
  x11_e2e::XSession session;
  ASSERT_TRUE(session.Ready()) << "could not start Xvfb";
  session.StartProgram(QUIZ_PROGRAM);
  const auto form1 = session.WaitForWindow("Form1", 20);
  ASSERT_TRUE(form1.has_value()) << "not shown\n" << session.ProgramErrors();

  if (burst.press == Press::Click) {
    const x11_e2e::Geometry geometry = session.ClientGeometry(*form1);
    const quiz_windows::Rect button = kWindows[0].button;
    session.ClickAt(geometry.x + button.left + button.width / 2, geometry.y + button.top + button.height / 2);
    session.PressKeys({{burst.next_key, burst.gap_ms}});
  } else {
    // The focus starts in the answers once the window has it; Tab moves it
    // to Button1.
    for (int waited = 0; waited < 500 && !session.HasFocus(*form1); ++waited) usleep(20000);
    ASSERT_TRUE(session.HasFocus(*form1)) << "Form1 never got the keyboard";
    session.PressKey(XK_Tab);
    const KeySym press_key = burst.press == Press::Enter ? XK_Return : XK_space;
    session.PressKeys({{press_key, 0}, {burst.next_key, burst.gap_ms}});
  }

  EXPECT_TRUE(session.WaitForWindow("Form2", 10).has_value()) << "the key did not dismiss the notice";
  EXPECT_FALSE(session.FindWindow("project1").has_value()) << "a notice is still open";
  const auto form1_after = session.FindAnyWindow("Form1");
  EXPECT_TRUE(form1_after.has_value() && session.WaitUntilHidden(*form1_after, 5)) << "Form1 still shows";
}

std::vector<Burst> Bursts() {
  struct PressName {
    Press press;
    const char* name;
  };
  struct NextKey {
    KeySym key;
    const char* name;
  };
  std::vector<Burst> bursts;
  for (const PressName press :
       {PressName{Press::Enter, "Enter"}, PressName{Press::Space, "Space"}, PressName{Press::Click, "Click"}}) {
    for (const unsigned long gap : {0ul, 10ul, 40ul, 150ul}) {
      for (const NextKey next : {NextKey{XK_Return, "Enter"}, NextKey{XK_Escape, "Escape"}}) {
        bursts.push_back({std::string(press.name) + "Then" + next.name + "After" + std::to_string(gap) + "ms",
                          press.press, gap, next.key});
      }
    }
  }
  return bursts;
}

INSTANTIATE_TEST_SUITE_P(Bursts, NextKeyAfterButton1, ::testing::ValuesIn(Bursts()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
