// The terminal front end with a notice open (the notice runs an event loop of
// its own): a signal still ends the program at once with 128 + the signal's
// number, gives the terminal back as it found it and leaves nothing running;
// a click queued behind the one that opened the notice runs no second handler
// and skips no window.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "quiz_windows.h"
#include "tmux_terminal.h"

namespace {

constexpr const char* kFirstQuestion = quiz_windows::kWindows[0].question;
constexpr const char* kSecondQuestion = quiz_windows::kWindows[1].question;
constexpr const char* kThirdQuestion = quiz_windows::kWindows[2].question;
constexpr const char* kNoticeTitle = "┌─ project1 ─";

bool Shows(const std::string& screen, const std::string& text) { return screen.find(text) != std::string::npos; }

bool ProcessExists(int pid) { return kill(pid, 0) == 0 || errno != ESRCH; }

struct EndingSignal {
  const char* name;
  int number;
  bool from_keyboard;  // Ctrl+C in the terminal rather than kill()
  friend void PrintTo(const EndingSignal& ending, std::ostream* out) { *out << ending.name; }
};

class SignalDuringNotice : public ::testing::TestWithParam<EndingSignal> {};

TEST_P(SignalDuringNotice, EndsTheProgramAndRestoresTheTerminal) {
  const EndingSignal& ending = GetParam();
  TmuxTerminal terminal;
  std::string screen;
  ASSERT_TRUE(terminal.WaitFor(kFirstQuestion, &screen)) << screen;
  const int pid = terminal.ProgramPid();
  ASSERT_GT(pid, 0);
  terminal.Keys({"Space", "Tab", "Enter"});
  ASSERT_TRUE(terminal.WaitFor(kNoticeTitle, &screen)) << screen;

  if (ending.from_keyboard) {
    terminal.Keys({"C-c"});
  } else {
    ASSERT_EQ(kill(pid, ending.number), 0);
  }

  ASSERT_TRUE(terminal.WaitFor("terminal settings ", &screen)) << "the program did not end\n" << screen;
  EXPECT_TRUE(Shows(screen, "quiz ended with status " + std::to_string(128 + ending.number))) << screen;
  EXPECT_TRUE(Shows(screen, "terminal settings restored")) << screen;
  EXPECT_EQ(terminal.Query("#{alternate_on} #{cursor_flag} #{mouse_any_flag}"), "0 1 0")
      << "alternate screen, cursor visible, mouse reporting";
  EXPECT_FALSE(ProcessExists(pid)) << "the program is still running";
}

INSTANTIATE_TEST_SUITE_P(Endings, SignalDuringNotice,
                         ::testing::Values(EndingSignal{"CtrlC", SIGINT, true}, EndingSignal{"Interrupt", SIGINT, false},
                                           EndingSignal{"Term", SIGTERM, false}),
                         [](const auto& info) { return info.param.name; });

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
