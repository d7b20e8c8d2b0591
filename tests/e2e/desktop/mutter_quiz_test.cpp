// The built program on GNOME's compositor (mutter, headless), played with
// the keyboard only, keys arriving as mutter delivers a person's: every
// window takes the keys without a click, a key typed right after Button1's
// reaches the notice, each notice belongs to its question window, and the
// windows carry the desktop entry's id.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "accessibility_bus.h"
#include "mutter_session.h"
#include "quiz_screen.h"
#include "quiz_windows.h"
#include "wayland_toplevels.h"

namespace {

using atspi_e2e::QuizScreen;
using desktop_e2e::MutterSession;

constexpr double kStartSeconds = 30;
constexpr double kStepSeconds = 10;
constexpr const char* kDesktopId = "de.quizprogramm.Quiz";

bool OnlyQuestion(const QuizScreen& screen, const std::string& caption) {
  return screen.windows.size() == 1 && screen.windows[0].caption == caption && screen.notices.empty();
}

// The question window alone, and it has the keyboard.
bool TakesKeys(const QuizScreen& screen, const std::string& caption) {
  return OnlyQuestion(screen, caption) && screen.windows[0].window.active;
}

struct Burst {
  std::string name;
  MutterSession::Xwayland xwayland;
  int gap_ms;  // between the Enter that presses Button1 and the one that dismisses the notice
  friend void PrintTo(const Burst& burst, std::ostream* out) { *out << burst.name; }
};

class MutterQuiz : public ::testing::TestWithParam<Burst> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(bus.Ready()) << bus.Problem();
    ASSERT_TRUE(mutter.Ready()) << mutter.Problem();
    mutter.StartProgram(QUIZ_PROGRAM);
  }

  atspi_e2e::Waited WaitFor(const std::string& caption, double seconds) {
    return atspi_e2e::WaitForScreen(
        program, [&](const QuizScreen& s) { return TakesKeys(s, caption); }, seconds);
  }

  std::string Seen(const atspi_e2e::Waited& waited) const {
    const std::string log = mutter.ProgramLog();
    return "last seen: " + waited.last.Describe() + "\nrefused input: " + mutter.FailedCalls() + "\nprogram's log ends:\n" +
           (log.size() > 20000 ? log.substr(log.size() - 20000) : log) + "\nmutter's log ends:\n" +
           mutter.CompositorLog();
  }

  atspi_e2e::AccessibilityBus& bus = atspi_e2e::AccessibilityBus::ForThisTest();
  MutterSession mutter{GetParam().xwayland};
  atspi_e2e::AccessibleProgram program{"project1"};
};

// The answers of a whole game, chosen with the keyboard: the focus starts on
// the first answer; Space chooses it, Down the next one.
const int kChoices[] = {0, 1, 1};

TEST_P(MutterQuiz, KeyboardOnlyGameWithEachNoticeOverItsWindow) {
  const int gap = GetParam().gap_ms;
  for (std::size_t i = 0; i < quiz_windows::kWindows.size(); ++i) {
    const std::string caption = quiz_windows::kWindows[i].caption;
    SCOPED_TRACE(caption);
    const auto shown = WaitFor(caption, i == 0 ? kStartSeconds : kStepSeconds);
    ASSERT_TRUE(shown.met) << caption << " alone never showed with the keyboard; " << Seen(shown);
    std::vector<MutterSession::TimedKey> keys{{XK_space, 0}};
    for (int down = 0; down < kChoices[i]; ++down) keys.push_back({XK_Down, 0});
    mutter.PressKeys(keys);
    const auto chosen = atspi_e2e::WaitForScreen(
        program,
        [&](const QuizScreen& s) { return OnlyQuestion(s, caption) && s.windows[0].CheckedAnswer() == kChoices[i]; },
        kStepSeconds);
    ASSERT_TRUE(chosen.met) << "the keys did not choose answer " << kChoices[i] << "; " << Seen(chosen);
    // Tab to Button1, Enter presses it, and the next Enter, typed before
    // the notice can have shown, dismisses the notice.
    mutter.PressKeys({{XK_Tab, 0}, {XK_Return, 0}, {XK_Return, gap}});
  }
  const auto result = atspi_e2e::WaitForScreen(
      program, [](const QuizScreen& s) { return OnlyQuestion(s, "Form1") && !s.windows[0].labels.empty(); },
      kStepSeconds);
  ASSERT_TRUE(result.met) << "no result view; " << Seen(result);
  EXPECT_EQ(result.last.windows[0].labels, std::vector<std::string>{atspi_e2e::ResultSentence(2)});

  using desktop_e2e::TransientWindow;
  const std::string log = mutter.ProgramLog();
  EXPECT_EQ(desktop_e2e::TransientWindows(log),
            (std::vector<TransientWindow>{{"project1", "Form1"}, {"project1", "Form2"}, {"project1", "Form3"}}))
      << "each notice must be transient for the window whose Button1 opened it";
  for (const std::string& id : desktop_e2e::AppIds(log)) EXPECT_EQ(id, kDesktopId);
  EXPECT_FALSE(desktop_e2e::AppIds(log).empty()) << "no window was given an app_id";

  // Alt+F4 closes the result view, which ends the program.
  mutter.HoldKey(XK_Alt_L, true);
  mutter.PressKey(XK_F4);
  mutter.HoldKey(XK_Alt_L, false);
  const auto status = mutter.Program().WaitForExit(kStepSeconds);
  ASSERT_TRUE(status.has_value()) << "Alt+F4 on the result view did not end the program";
  EXPECT_EQ(*status, 0);
}

std::vector<Burst> Bursts() {
  std::vector<Burst> bursts;
  for (const int gap : {0, 10, 40, 150}) {
    bursts.push_back({"Wayland" + std::to_string(gap) + "ms", MutterSession::Xwayland::Without, gap});
  }
  return bursts;
}

INSTANTIATE_TEST_SUITE_P(Bursts, MutterQuiz, ::testing::ValuesIn(Bursts()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
