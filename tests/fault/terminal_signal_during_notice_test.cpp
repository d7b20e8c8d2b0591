// The terminal front end, ended by a signal while a notice is open (the
// notice runs an event loop of its own): the program still ends at once with
// 128 + the signal's number, gives the terminal back as it found it and
// leaves nothing running.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "tmux_terminal.h"

namespace {

constexpr const char* kFirstQuestion = "Was ist ein Glaukom?";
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

}  // namespace
