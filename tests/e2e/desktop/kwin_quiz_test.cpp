// The built program on KDE Plasma's compositor (KWin, headless), keys and
// clicks arriving as KWin delivers a person's: a keyboard-only game with the
// key after Enter typed at once or a little later, the notice over its
// window, a click behind the notice and the notice in front again with the
// keyboard, and the windows carrying the desktop entry's id.
#include <linux/input-event-codes.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "accessibility_bus.h"
#include "kwin_session.h"
#include "question_alone.h"
#include "quiz_screen.h"
#include "quiz_windows.h"

namespace {

using atspi_e2e::QuizScreen;
using desktop_e2e::OnlyQuestion;
using desktop_e2e::TakesKeys;
using desktop_e2e::KWinSession;

constexpr double kStartSeconds = 30;
constexpr double kStepSeconds = 10;
constexpr const char* kDesktopId = "de.quizprogramm.Quiz";
constexpr const char* kNoticeTitle = "project1";
// KWin centres a dialog over its window to the pixel, give or take its
// rounding of the halves.
constexpr int kCentredWithin = 2;

std::optional<KWinSession::Window> Find(const std::vector<KWinSession::Window>& windows, const std::string& caption) {
  for (const KWinSession::Window& window : windows) {
    if (window.caption == caption) return window;
  }
  return std::nullopt;
}

class KWinTest {
 protected:
  std::string Seen(const atspi_e2e::Waited& waited) const {
    const std::string log = kwin.ProgramLog();
    return "last seen: " + waited.last.Describe() + "\nprogram's log ends:\n" +
           (log.size() > 20000 ? log.substr(log.size() - 20000) : log) + "\nKWin's log ends:\n" + kwin.CompositorLog();
  }

  atspi_e2e::AccessibilityBus& bus = atspi_e2e::AccessibilityBus::ForThisTest();
  KWinSession kwin;
  atspi_e2e::AccessibleProgram program{"project1"};
};

class KWinQuiz : public KWinTest, public ::testing::TestWithParam<int> {};

TEST_P(KWinQuiz, KeyboardOnlyGameWithTheKeyAfterEnterEndsWithAltF4) {
  ASSERT_TRUE(bus.Ready()) << bus.Problem();
  ASSERT_TRUE(kwin.Ready()) << kwin.Problem();
  kwin.StartProgram(QUIZ_PROGRAM);
  for (std::size_t i = 0; i < quiz_windows::kWindows.size(); ++i) {
    const std::string caption = quiz_windows::kWindows[i].caption;
    SCOPED_TRACE(caption);
    const auto shown = atspi_e2e::WaitForScreen(
        program, [&](const QuizScreen& s) { return TakesKeys(s, caption); }, i == 0 ? kStartSeconds : kStepSeconds);
    ASSERT_TRUE(shown.met) << caption << " alone never showed with the keyboard; " << Seen(shown);
    if (i == 0) {
      const auto form1 = Find(kwin.Windows(), caption);
      ASSERT_TRUE(form1.has_value()) << "KWin does not list " << caption << "\n" << kwin.CompositorLog();
      EXPECT_EQ(form1->resource_class, kDesktopId);
      EXPECT_EQ(form1->desktop_file, kDesktopId);
    }
    // Space chooses the first answer, Tab moves to Button1, Enter presses
    // it, and the next Enter dismisses the notice.
    kwin.PressKeys({{KEY_SPACE, 0}, {KEY_TAB, 0}, {KEY_ENTER, 0}, {KEY_ENTER, GetParam()}});
  }
  const auto result = atspi_e2e::WaitForScreen(
      program, [](const QuizScreen& s) { return TakesKeys(s, "Form1") && !s.windows[0].labels.empty(); },
      kStepSeconds);
  ASSERT_TRUE(result.met) << "no result view; " << Seen(result);
  kwin.HoldKey(KEY_LEFTALT, true);
  kwin.PressKey(KEY_F4);
  kwin.HoldKey(KEY_LEFTALT, false);
  const auto status = kwin.Program().WaitForExit(kStepSeconds);
  ASSERT_TRUE(status.has_value()) << "Alt+F4 on the result view did not end the program";
  EXPECT_EQ(*status, 0);
}

INSTANTIATE_TEST_SUITE_P(KeyAfterEnter, KWinQuiz, ::testing::Values(0, 10, 40, 150),
                         [](const auto& info) { return std::to_string(info.param) + "ms"; });

class KWinClickBehindTheNotice : public KWinTest, public ::testing::TestWithParam<int> {};

const unsigned kDismissingKeys[] = {KEY_ENTER, KEY_ESC, KEY_SPACE};

// The notice over the middle of its window; a click on an empty spot of the
// window makes KWin activate the window, and the notice asks for the
// keyboard back with the click's token: after the pause it is KWin's active
// window, and the key dismisses it.
TEST_P(KWinClickBehindTheNotice, NoticeComesBackToTheFrontAndTakesTheKey) {
  ASSERT_TRUE(bus.Ready()) << bus.Problem();
  ASSERT_TRUE(kwin.Ready()) << kwin.Problem();
  kwin.StartProgram(QUIZ_PROGRAM);
  for (std::size_t i = 0; i < quiz_windows::kWindows.size(); ++i) {
    const quiz_windows::QuestionWindow& question = quiz_windows::kWindows[i];
    SCOPED_TRACE(question.caption);
    const auto shown = atspi_e2e::WaitForScreen(
        program, [&](const QuizScreen& s) { return TakesKeys(s, question.caption); },
        i == 0 ? kStartSeconds : kStepSeconds);
    ASSERT_TRUE(shown.met) << "the window never showed alone with the keyboard; " << Seen(shown);
    kwin.PressKeys({{KEY_SPACE, 0}, {KEY_TAB, 0}, {KEY_ENTER, 0}});
    const auto opened = atspi_e2e::WaitForScreen(
        program, [](const QuizScreen& s) { return !s.notices.empty() && s.notices[0].window.active; }, kStepSeconds);
    ASSERT_TRUE(opened.met) << "no notice with the keyboard; " << Seen(opened);
    const auto windows = kwin.Windows();
    const auto window = Find(windows, question.caption);
    const auto notice = Find(windows, kNoticeTitle);
    ASSERT_TRUE(window && notice) << "KWin does not list the window and its notice\n" << kwin.CompositorLog();
    EXPECT_NEAR(notice->frame.CenterX(), window->frame.CenterX(), kCentredWithin);
    EXPECT_NEAR(notice->frame.CenterY(), window->frame.CenterY(), kCentredWithin);

    kwin.ClickAt(window->frame.x + window->frame.width - 10, window->frame.y + window->frame.height - 10);
    if (GetParam() > 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(GetParam()));
      const auto active = Find(kwin.Windows(), kNoticeTitle);
      EXPECT_TRUE(active && active->active) << "KWin did not bring the notice back to the front";
      const QuizScreen now = atspi_e2e::ReadQuizScreen(program);
      EXPECT_TRUE(now.notices.size() == 1 && now.notices[0].window.active)
          << "the notice did not take the keyboard back; " << now.Describe();
    }
    kwin.PressKey(kDismissingKeys[i]);
    const std::string next = i + 1 < quiz_windows::kWindows.size() ? quiz_windows::kWindows[i + 1].caption : "Form1";
    const auto dismissed = atspi_e2e::WaitForScreen(
        program, [&](const QuizScreen& s) { return OnlyQuestion(s, next); }, kStepSeconds);
    ASSERT_TRUE(dismissed.met) << "the key after the click did not dismiss the notice; " << Seen(dismissed);
  }
}

INSTANTIATE_TEST_SUITE_P(Pauses, KWinClickBehindTheNotice, ::testing::Values(0, 200, 700, 2000),
                         [](const auto& info) { return std::to_string(info.param) + "ms"; });

}  // namespace
