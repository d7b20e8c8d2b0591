// The built program on KDE Plasma's compositor (KWin) and on sway, both
// headless, keys and clicks arriving as the compositor delivers a person's:
// a keyboard-only game with the key after Enter typed at once or a little
// later, the notice over its window, a click behind the notice and the
// notice in front again with the keyboard, and the windows carrying the
// desktop entry's id.
#include <linux/input-event-codes.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "accessibility_bus.h"
#include "kwin_session.h"
#include "question_alone.h"
#include "quiz_screen.h"
#include "quiz_windows.h"
#include "sway_session.h"
#include "wayland_desktop.h"

namespace {

using atspi_e2e::QuizScreen;
using desktop_e2e::DesktopWindow;
using desktop_e2e::OnlyQuestion;
using desktop_e2e::TakesKeys;
using desktop_e2e::WaylandDesktop;

constexpr double kStartSeconds = 30;
constexpr double kStepSeconds = 10;
constexpr const char* kDesktopId = "de.quizprogramm.Quiz";
constexpr const char* kNoticeTitle = "project1";
// Both centre a dialog over its window's middle line, give or take their
// rounding of the halves (sway centres it on the workspace, which the tiled
// window fills). On X11 the program places the notice itself, from Qt's
// guess of the frame the window manager will draw.
constexpr int kCentredWithin = 2;
constexpr int kPlacedOnX11Within = 12;

// KWin and sway with Xwayland beside them run the program on X11, as the
// player's QT_QPA_PLATFORM=xcb does. Sway as it comes marks a window that
// asks to be activated urgent; a player may set it to focus the window
// instead.
enum class Compositor { KWin, KWinXwayland, Sway, SwayXwayland, SwayFocusingOnActivation };

bool OnX11(Compositor compositor) {
  return compositor == Compositor::KWinXwayland || compositor == Compositor::SwayXwayland;
}

std::unique_ptr<WaylandDesktop> Start(Compositor compositor) {
  using desktop_e2e::KWinSession;
  using desktop_e2e::SwaySession;
  if (compositor == Compositor::KWin) return std::make_unique<KWinSession>();
  if (compositor == Compositor::KWinXwayland) return std::make_unique<KWinSession>(KWinSession::Xwayland::With);
  if (compositor == Compositor::SwayXwayland) return std::make_unique<SwaySession>("", SwaySession::Xwayland::With);
  if (compositor == Compositor::SwayFocusingOnActivation) {
    return std::make_unique<desktop_e2e::SwaySession>("focus_on_window_activation focus\n");
  }
  return std::make_unique<desktop_e2e::SwaySession>();
}

std::vector<std::string> ProgramEnvironment(Compositor compositor, WaylandDesktop& desktop) {
  if (!OnX11(compositor)) return {};
  return {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + desktop.XDisplay()};
}

std::optional<DesktopWindow> Find(const std::vector<DesktopWindow>& windows, const std::string& title) {
  for (const DesktopWindow& window : windows) {
    if (window.title == title) return window;
  }
  return std::nullopt;
}

std::string LowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

struct Row {
  std::string name;
  Compositor compositor;
  int delay_ms;  // the key after Enter, or the pause after the click
  // Whether the compositor brings a window to the front that asks for it
  // with the token of the player's click. Sway, as it comes, does not: it
  // marks the window urgent instead (focus_on_window_activation urgent).
  bool grants_activation;
  friend void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }
};

class WaylandDesktopTest : public ::testing::TestWithParam<Row> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(bus.Ready()) << bus.Problem();
    desktop = Start(GetParam().compositor);
    ASSERT_TRUE(desktop->Ready()) << desktop->Problem();
    desktop->StartProgram(QUIZ_PROGRAM, ProgramEnvironment(GetParam().compositor, *desktop));
  }

  std::string Seen(const atspi_e2e::Waited& waited) const {
    const std::string log = desktop->ProgramLog();
    return "last seen: " + waited.last.Describe() + "\nprogram's log ends:\n" +
           (log.size() > 20000 ? log.substr(log.size() - 20000) : log) + "\ncompositor's log:\n" +
           desktop->CompositorLog();
  }

  atspi_e2e::Waited WaitUntilAlone(std::size_t index) {
    const std::string caption = quiz_windows::kWindows[index].caption;
    return atspi_e2e::WaitForScreen(
        program, [&](const QuizScreen& s) { return TakesKeys(s, caption); }, index == 0 ? kStartSeconds : kStepSeconds);
  }

  atspi_e2e::AccessibilityBus& bus = atspi_e2e::AccessibilityBus::ForThisTest();
  std::unique_ptr<WaylandDesktop> desktop;
  atspi_e2e::AccessibleProgram program{"project1"};
};

using KeyAfterEnter = WaylandDesktopTest;

TEST_P(KeyAfterEnter, KeyboardOnlyGameEndsWithAltF4) {
  for (std::size_t i = 0; i < quiz_windows::kWindows.size(); ++i) {
    const std::string caption = quiz_windows::kWindows[i].caption;
    SCOPED_TRACE(caption);
    const auto shown = WaitUntilAlone(i);
    ASSERT_TRUE(shown.met) << caption << " alone never showed with the keyboard; " << Seen(shown);
    if (i == 0) {
      const auto form1 = Find(desktop->Windows(), caption);
      ASSERT_TRUE(form1.has_value()) << "the compositor does not list " << caption << "\n" << desktop->CompositorLog();
      // KWin keeps an X11 window's WM_CLASS in lower case.
      EXPECT_EQ(form1->app_id, GetParam().compositor == Compositor::KWinXwayland ? LowerCase(kDesktopId) : kDesktopId);
    }
    // Space chooses the first answer, Tab moves to Button1, Enter presses
    // it, and the next Enter dismisses the notice.
    desktop->PressKeys({{KEY_SPACE, 0}, {KEY_TAB, 0}, {KEY_ENTER, 0}, {KEY_ENTER, GetParam().delay_ms}});
  }
  const auto result = atspi_e2e::WaitForScreen(
      program, [](const QuizScreen& s) { return TakesKeys(s, "Form1") && !s.windows[0].labels.empty(); }, kStepSeconds);
  ASSERT_TRUE(result.met) << "no result view; " << Seen(result);
  desktop->HoldKey(KEY_LEFTALT, true);
  desktop->PressKey(KEY_F4);
  desktop->HoldKey(KEY_LEFTALT, false);
  const auto status = desktop->Program().WaitForExit(kStepSeconds);
  ASSERT_TRUE(status.has_value()) << "Alt+F4 on the result view did not end the program";
  const std::string log = desktop->ProgramLog();
  EXPECT_EQ(*status, 0) << "the program's log ends:\n" << (log.size() > 8000 ? log.substr(log.size() - 8000) : log);
}

std::vector<Row> KeyRows() {
  std::vector<Row> rows;
  for (const auto& [name, compositor] : {std::pair{"KWin", Compositor::KWin}, std::pair{"Sway", Compositor::Sway}}) {
    for (const int delay : {0, 10, 40, 150}) {
      rows.push_back({name + std::to_string(delay) + "ms", compositor, delay, compositor == Compositor::KWin});
    }
  }
  // The program on X11 through KWin's Xwayland: a key typed 10 or 40 ms
  // after Button1's is lost now and then before it reaches the program at
  // all, as under mutter's Xwayland (see docs/desktops.md); 150 ms after it,
  // it arrives.
  rows.push_back({"KWinXwayland150ms", Compositor::KWinXwayland, 150, true});
  for (const int delay : {0, 10, 40, 150}) {
    rows.push_back({"SwayXwayland" + std::to_string(delay) + "ms", Compositor::SwayXwayland, delay, false});
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Desktops, KeyAfterEnter, ::testing::ValuesIn(KeyRows()),
                         [](const auto& info) { return info.param.name; });

using ClickBehindTheNotice = WaylandDesktopTest;

const unsigned kDismissingKeys[] = {KEY_ENTER, KEY_ESC, KEY_SPACE};

// The notice over the middle of its window; a click on an empty spot of the
// window makes the compositor activate the window, and the notice asks for
// the keyboard back with the click's token: after the pause it is the
// compositor's active window, with the keyboard, and the key dismisses it.
// Where the compositor refuses (sway), the key typed into the question
// window dismisses it all the same.
TEST_P(ClickBehindTheNotice, NoticeComesBackToTheFrontAndTakesTheKey) {
  for (std::size_t i = 0; i < quiz_windows::kWindows.size(); ++i) {
    SCOPED_TRACE(quiz_windows::kWindows[i].caption);
    const auto shown = WaitUntilAlone(i);
    ASSERT_TRUE(shown.met) << "the window never showed alone with the keyboard; " << Seen(shown);
    desktop->PressKeys({{KEY_SPACE, 0}, {KEY_TAB, 0}, {KEY_ENTER, 0}});
    const auto opened = atspi_e2e::WaitForScreen(
        program, [](const QuizScreen& s) { return !s.notices.empty() && s.notices[0].window.active; }, kStepSeconds);
    ASSERT_TRUE(opened.met) << "no notice with the keyboard; " << Seen(opened);
    const auto windows = desktop->Windows();
    const auto window = Find(windows, quiz_windows::kWindows[i].caption);
    const auto notice = Find(windows, kNoticeTitle);
    ASSERT_TRUE(window && notice) << "the compositor does not list the window and its notice\n"
                                  << desktop->CompositorLog();
    EXPECT_NEAR(notice->frame.CenterX(), window->frame.CenterX(),
                OnX11(GetParam().compositor) ? kPlacedOnX11Within : kCentredWithin);
    EXPECT_TRUE(notice->frame.y > window->frame.y &&
                notice->frame.y + notice->frame.height < window->frame.y + window->frame.height)
        << "the notice is not over its window";

    desktop->ClickAt(window->frame.x + window->frame.width - 10, window->frame.y + window->frame.height - 10);
    if (GetParam().delay_ms > 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(GetParam().delay_ms));
      const auto active = Find(desktop->Windows(), kNoticeTitle);
      const QuizScreen now = atspi_e2e::ReadQuizScreen(program);
      if (GetParam().grants_activation) {
        EXPECT_TRUE(active && active->active) << "the compositor did not bring the notice back to the front";
        EXPECT_TRUE(now.notices.size() == 1 && now.notices[0].window.active)
            << "the notice did not take the keyboard back; " << now.Describe();
      } else {
        // The question window stays in front; its keys go to the notice.
        EXPECT_TRUE(active && !active->active) << "the compositor granted the activation after all";
      }
    }
    desktop->PressKey(kDismissingKeys[i]);
    const std::string next = i + 1 < quiz_windows::kWindows.size() ? quiz_windows::kWindows[i + 1].caption : "Form1";
    const auto dismissed = atspi_e2e::WaitForScreen(
        program, [&](const QuizScreen& s) { return OnlyQuestion(s, next); }, kStepSeconds);
    ASSERT_TRUE(dismissed.met) << "the key after the click did not dismiss the notice; " << Seen(dismissed);
  }
}

std::vector<Row> PauseRows() {
  std::vector<Row> rows;
  for (const auto& [name, compositor] :
       {std::pair{"KWin", Compositor::KWin}, std::pair{"KWinXwayland", Compositor::KWinXwayland},
        std::pair{"Sway", Compositor::Sway}, std::pair{"SwayXwayland", Compositor::SwayXwayland},
        std::pair{"SwayFocusingOnActivation", Compositor::SwayFocusingOnActivation}}) {
    for (const int pause : {0, 200, 700, 2000}) {
      rows.push_back({name + std::to_string(pause) + "ms", compositor, pause,
                      compositor != Compositor::Sway && compositor != Compositor::SwayXwayland});
    }
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Desktops, ClickBehindTheNotice, ::testing::ValuesIn(PauseRows()),
                         [](const auto& info) { return info.param.name; });

}  // namespace

namespace {

// The question window minimised while its notice is open: KWin takes the
// notice away with it. The player brings the window back from the task bar
// (KWin makes the question window active), the notice comes back in front
// with the keyboard, and Return typed at once dismisses it: the game goes
// on by keyboard.
TEST(KWinMinimisedWindow, TheNoticeComesBackWithItsWindowAndTakesTheKey) {
  atspi_e2e::AccessibilityBus& bus = atspi_e2e::AccessibilityBus::ForThisTest();
  ASSERT_TRUE(bus.Ready()) << bus.Problem();
  desktop_e2e::KWinSession kwin;
  ASSERT_TRUE(kwin.Ready()) << kwin.Problem();
  kwin.StartProgram(QUIZ_PROGRAM);
  atspi_e2e::AccessibleProgram program{"project1"};
  const auto shown = atspi_e2e::WaitForScreen(
      program, [](const QuizScreen& s) { return TakesKeys(s, "Form1"); }, kStartSeconds);
  ASSERT_TRUE(shown.met) << "Form1 never showed with the keyboard; last seen: " << shown.last.Describe();
  kwin.PressKeys({{KEY_SPACE, 0}, {KEY_TAB, 0}, {KEY_ENTER, 0}});
  const auto opened = atspi_e2e::WaitForScreen(
      program, [](const QuizScreen& s) { return !s.notices.empty() && s.notices[0].window.active; }, kStepSeconds);
  ASSERT_TRUE(opened.met) << "no notice with the keyboard; last seen: " << opened.last.Describe();
  ASSERT_TRUE(kwin.Minimise("Form1")) << "KWin did not minimise Form1";
  const auto gone = atspi_e2e::WaitForScreen(
      program, [](const QuizScreen& s) { return s.notices.size() == 1 && !s.notices[0].window.active; }, kStepSeconds);
  ASSERT_TRUE(gone.met) << "the notice kept the keyboard with its window minimised; " << gone.last.Describe();
  ASSERT_TRUE(kwin.Restore("Form1")) << "KWin did not bring Form1 back";
  kwin.PressKey(KEY_ENTER);
  const auto next = atspi_e2e::WaitForScreen(
      program, [](const QuizScreen& s) { return TakesKeys(s, "Form2"); }, kStepSeconds);
  ASSERT_TRUE(next.met) << "Return after the window came back did not dismiss the notice; last seen: "
                        << next.last.Describe();
}

}  // namespace
