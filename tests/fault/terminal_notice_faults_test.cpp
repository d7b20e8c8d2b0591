// The terminal front end with a notice open (the notice runs an event loop of
// its own): a click queued behind the one that opened the notice runs no
// second handler and skips no window. (Signals during a notice are in the
// terminal's table of ending signals.)
#include <gtest/gtest.h>

#include <string>

#include "quiz_windows.h"
#include "tmux_terminal.h"

namespace {

constexpr const char* kFirstQuestion = quiz_windows::kWindows[0].question;
constexpr const char* kSecondQuestion = quiz_windows::kWindows[1].question;
constexpr const char* kThirdQuestion = quiz_windows::kWindows[2].question;
constexpr const char* kNoticeTitle = "┌─ project1 ─";

bool Shows(const std::string& screen, const std::string& text) { return screen.find(text) != std::string::npos; }

TEST(QueuedClicks, ADoubleClickOnTheButtonRunsOneHandlerAndSkipsNoWindow) {
  TmuxTerminal terminal;
  std::string screen;
  ASSERT_TRUE(terminal.WaitFor(kFirstQuestion, &screen)) << screen;
  terminal.Keys({"Space"});  // the first answer, the right one
  ASSERT_TRUE(terminal.WaitFor("(•) eine Augenerkrankung", &screen)) << screen;

  // Both clicks are in the terminal's input before the program reads the
  // first; the second meets the notice the first one opens.
  const auto [button_column, button_line] = FindOnScreen(screen, "Button1");
  terminal.Click(button_column, button_line);
  terminal.Click(button_column, button_line);
  ASSERT_TRUE(terminal.WaitFor(kNoticeTitle, &screen)) << screen;
  EXPECT_TRUE(Shows(screen, "Korrekt")) << screen;
  terminal.Keys({"Enter"});
  ASSERT_TRUE(terminal.WaitUntil([](const std::string& s) { return !Shows(s, kNoticeTitle); }, &screen)) << screen;
  EXPECT_TRUE(Shows(screen, kSecondQuestion)) << "a window was skipped\n" << screen;
  EXPECT_FALSE(Shows(screen, kThirdQuestion)) << screen;

  // Two wrong answers to the end: a second run of the first handler would
  // have counted the right answer twice.
  for (const char* question : {kSecondQuestion, kThirdQuestion}) {
    ASSERT_TRUE(terminal.WaitFor(question, &screen)) << screen;
    terminal.Keys({"Tab", "Enter"});
    ASSERT_TRUE(terminal.WaitFor(kNoticeTitle, &screen)) << screen;
    EXPECT_TRUE(Shows(screen, "Falsch")) << screen;
    terminal.Keys({"Enter"});
    ASSERT_TRUE(terminal.WaitUntil([](const std::string& s) { return !Shows(s, kNoticeTitle); }, &screen)) << screen;
  }
  EXPECT_TRUE(terminal.WaitFor("Sie haben 1 Punkte erreicht!", &screen)) << screen;
  terminal.Keys({"C-w"});
  EXPECT_TRUE(terminal.WaitFor("quiz ended with status 0", &screen)) << screen;
}

}  // namespace
