// Keys and clicks as they really arrive, on a pseudo-terminal of the test's
// own: several in one write (fast clicking, or a link that batches input such
// as SSH), one split over many writes, a stray start of a mouse report, a
// storm of clicks; and Ctrl+S, which must neither stop the program's output
// nor keep a signal from ending it, nor may output that is stopped or no
// longer read, even in the middle of a paint.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <termios.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "model/quiz_model.h"
#include "mouse_reports.h"
#include "pty_terminal.h"
#include "quiz_windows.h"
#include "tmux_terminal.h"

namespace {

using mouse_reports::SgrClick;
using mouse_reports::X10Click;

const std::vector<std::string> kAnswers = quiz_windows::Answers(quiz_windows::kWindows[0]);
const std::string kRightAnswer = kAnswers[quiz_model::QuizModel::kCorrectAnswer[0]];

struct Cell {
  int column = -1;
  int line = -1;
};

bool Shows(const std::string& screen, const std::string& text) { return screen.find(text) != std::string::npos; }

Cell Where(const std::string& screen, const std::string& text) {
  const auto [column, line] = FindOnScreen(screen, text);
  return {column, line};
}

// The first window, once it is on screen, with the cells of its answers and
// of its button.
struct FirstWindow {
  std::string screen;
  std::vector<Cell> answers;
  Cell button;
};

FirstWindow WaitForTheFirstWindow(PtyTerminal& terminal) {
  FirstWindow window;
  if (!terminal.WaitForScreen("Button1")) return window;
  window.screen = terminal.Screen();
  for (const std::string& answer : kAnswers) window.answers.push_back(Where(window.screen, answer));
  window.button = Where(window.screen, "Button1");
  return window;
}

bool Found(const FirstWindow& window) {
  bool found = window.button.line >= 0;
  for (const Cell& answer : window.answers) found = found && answer.line >= 0;
  return found;
}

std::string NoticeShown(PtyTerminal& terminal) {
  terminal.WaitUntil([](const std::string&, const std::string& screen) {
    return Shows(screen, "Korrekt") || Shows(screen, "Falsch");
  });
  const std::string screen = terminal.Screen();
  if (Shows(screen, "Korrekt") && !Shows(screen, "Falsch")) return "Korrekt";
  if (Shows(screen, "Falsch") && !Shows(screen, "Korrekt")) return "Falsch";
  return "no notice, or both:\n" + screen;
}

struct Batch {
  std::string name;
  int answer;  // of the first window
  // The writes, from the cells of the chosen answer and of the button.
  std::function<std::vector<std::string>(Cell answer, Cell button)> writes;
  std::chrono::milliseconds pause;  // between writes
  std::string notice;
  friend void PrintTo(const Batch& batch, std::ostream* out) { *out << batch.name; }
};

std::vector<std::string> EachByteAlone(const std::string& bytes) {
  std::vector<std::string> writes;
  for (const char byte : bytes) writes.emplace_back(1, byte);
  return writes;
}

class BatchedInput : public ::testing::TestWithParam<Batch> {};

TEST_P(BatchedInput, EveryKeyAndClickCounts) {
  const Batch& batch = GetParam();
  PtyTerminal terminal(QUIZ_PROGRAM);
  const FirstWindow window = WaitForTheFirstWindow(terminal);
  ASSERT_TRUE(Found(window)) << window.screen;

  const std::vector<std::string> writes = batch.writes(window.answers[batch.answer], window.button);
  for (std::size_t i = 0; i < writes.size(); ++i) {
    if (i > 0) std::this_thread::sleep_for(batch.pause);
    terminal.Write(writes[i]);
  }

  EXPECT_EQ(NoticeShown(terminal), batch.notice);
}

INSTANTIATE_TEST_SUITE_P(
    FirstWindow, BatchedInput,
    ::testing::Values(
        Batch{"AnswerAndButtonClickedInOneWrite", 0,
              [](Cell answer, Cell button) {
                return std::vector<std::string>{X10Click(answer.column, answer.line) +
                                                X10Click(button.column, button.line)};
              },
              std::chrono::milliseconds(0), "Korrekt"},
        Batch{"AnswerAndButtonClickedInOneWriteSgr", 0,
              [](Cell answer, Cell button) {
                return std::vector<std::string>{SgrClick(answer.column, answer.line) +
                                                SgrClick(button.column, button.line)};
              },
              std::chrono::milliseconds(0), "Korrekt"},
        Batch{"WrongAnswerAndButtonClickedInOneWrite", 1,
              [](Cell answer, Cell button) {
                return std::vector<std::string>{X10Click(answer.column, answer.line) +
                                                X10Click(button.column, button.line)};
              },
              std::chrono::milliseconds(0), "Falsch"},
        Batch{"AnswerClickedThenTabAndEnterInOneWrite", 0,
              [](Cell answer, Cell) { return std::vector<std::string>{SgrClick(answer.column, answer.line) + "\t\r"}; },
              std::chrono::milliseconds(0), "Korrekt"},
        Batch{"EveryByteInAWriteOfItsOwn", 0,
              [](Cell answer, Cell button) {
                return EachByteAlone(X10Click(answer.column, answer.line) + SgrClick(button.column, button.line));
              },
              std::chrono::milliseconds(3), "Korrekt"},
        // Were the spaces taken for the rest of the report, no answer would be
        // chosen; as keys, the first chooses the answer under the cursor.
        Batch{"BareMousePrefixThenKeys", 0,
              [](Cell, Cell) {
                return std::vector<std::string>{"\x1b[M", "   \t\r"};
              },
              std::chrono::milliseconds(300), "Korrekt"}),
    [](const auto& info) { return info.param.name; });

// 200 clicks in one write, on the answers and on cells that hold nothing to
// click, in both report forms; then the button. The choice and the notice are
// what the rules make of those clicks.
TEST(ClickStorm, EndsInTheStateTheClicksLeadTo) {
  PtyTerminal terminal(QUIZ_PROGRAM);
  const FirstWindow window = WaitForTheFirstWindow(terminal);
  ASSERT_TRUE(Found(window)) << window.screen;
  const Cell title = Where(window.screen, "Form1");
  const Cell hint_line{0, 34};

  std::mt19937 random(16);
  quiz_model::QuizModel model;
  std::string storm;
  for (int click = 0; click < 200; ++click) {
    const auto target = static_cast<int>(random() % (kAnswers.size() + 2));
    const Cell cell = target < static_cast<int>(kAnswers.size())    ? window.answers[static_cast<std::size_t>(target)]
                      : target == static_cast<int>(kAnswers.size()) ? title
                                                                    : hint_line;
    storm += random() % 2 == 0 ? X10Click(cell.column, cell.line) : SgrClick(cell.column, cell.line);
    if (target < static_cast<int>(kAnswers.size())) {
      model.Apply({quiz_model::Input::Choose, quiz_model::Window::Form1, target});
    }
  }
  // One read takes it whole: the terminal's input buffer holds 4096 bytes.
  ASSERT_LT(storm.size(), 4096u);
  terminal.Write(storm);

  const int chosen = model.Chosen(quiz_model::Window::Form1);
  ASSERT_GE(chosen, 0);
  const std::string mark = "(•) " + kAnswers[static_cast<std::size_t>(chosen)];
  // A frame may come in more than one read: the new mark can show before
  // the old one is cleared. The clicks' end state is a screen with one mark.
  EXPECT_TRUE(terminal.WaitUntil([&mark](const std::string& /*output*/, const std::string& screen) {
    return screen.find(mark) != std::string::npos && screen.find("(•)") == screen.rfind("(•)");
  })) << terminal.Screen();
  const std::string screen = terminal.Screen();
  EXPECT_EQ(screen.find("(•)"), screen.rfind("(•)")) << "more than one answer chosen\n" << screen;

  terminal.Write(X10Click(window.button.column, window.button.line));
  model.Apply({quiz_model::Input::Click, quiz_model::Window::Form1, 0});
  EXPECT_EQ(NoticeShown(terminal), model.LastNotice());
}

bool SameSettings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
         a.c_cc[VMIN] == b.c_cc[VMIN] && a.c_cc[VTIME] == b.c_cc[VTIME];
}

enum class Stop {
  CtrlS,         // the player presses Ctrl+S
  OtherProgram,  // another program stops the terminal's output (tcflow)
  MidPaint,      // the same while the program writes a paint: the write waits
  NotRead,       // nobody reads the terminal's output any more, which fills up
};

// Whether the program sleeps in write(2), as the kernel tells it: only a
// terminal that takes no more output holds it there.
bool SleepsInWrite(int pid) {
  const std::string process = "/proc/" + std::to_string(pid);
  std::ifstream stat_file(process + "/stat");
  std::string stat;
  std::getline(stat_file, stat);
  const std::size_t name_end = stat.rfind(')');
  if (name_end == std::string::npos || stat.compare(name_end, 3, ") S") != 0) return false;
  std::ifstream syscall_file(process + "/syscall");
  std::string call;
  return std::getline(syscall_file, call) && call.rfind(std::to_string(SYS_write) + " ", 0) == 0;
}

// Until the program sleeps in write(2), doing `push` first each time.
bool UntilItSleepsInWrite(int pid, const std::function<void()>& push) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(4);
  while (std::chrono::steady_clock::now() < deadline) {
    push();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (SleepsInWrite(pid)) return true;
  }
  return false;
}

// A new size each time, one column narrower or not: each is painted anew.
void ChangeTheSize(const PtyTerminal& terminal) {
  winsize size{};
  ioctl(terminal.ProgramSide(), TIOCGWINSZ, &size);
  size.ws_col = size.ws_col == 100 ? 99 : 100;
  ioctl(terminal.ProgramSide(), TIOCSWINSZ, &size);
}

struct StoppedTerminal {
  std::string name;
  Stop stop;
  int signal_number;
  friend void PrintTo(const StoppedTerminal& stopped, std::ostream* out) { *out << stopped.name; }
};

class AfterAStop : public ::testing::TestWithParam<StoppedTerminal> {};

TEST_P(AfterAStop, ASignalEndsTheProgramAndRestoresTheTerminal) {
  const StoppedTerminal& stopped = GetParam();
  PtyTerminal terminal(QUIZ_PROGRAM);
  const FirstWindow window = WaitForTheFirstWindow(terminal);
  ASSERT_TRUE(Found(window)) << window.screen;

  if (stopped.stop == Stop::CtrlS) {
    terminal.Write("\x13");
    // Ctrl+S is a key now: the program goes on showing what it does.
    terminal.Write(SgrClick(window.answers[0].column, window.answers[0].line) +
                   SgrClick(window.button.column, window.button.line));
    EXPECT_EQ(NoticeShown(terminal), "Korrekt");
  } else if (stopped.stop == Stop::NotRead) {
    ASSERT_TRUE(UntilItSleepsInWrite(terminal.ProgramPid(), [&] { ChangeTheSize(terminal); }))
        << "the program's paints did not fill the terminal";
  } else {
    ASSERT_EQ(tcflow(terminal.ProgramSide(), TCOOFF), 0);
  }
  if (stopped.stop == Stop::MidPaint) {
    // Choosing an answer paints the group again.
    const std::string click = SgrClick(window.answers[1].column, window.answers[1].line);
    bool clicked = false;
    ASSERT_TRUE(UntilItSleepsInWrite(terminal.ProgramPid(), [&] {
      if (!std::exchange(clicked, true)) terminal.Write(click);
    })) << "the program did not write its paint";
  }
  ASSERT_EQ(kill(terminal.ProgramPid(), stopped.signal_number), 0);

  const std::optional<int> status =
      terminal.WaitForExit(std::chrono::seconds(4), stopped.stop == Stop::NotRead ? PtyTerminal::Meanwhile::LeaveUnread
                                                                                  : PtyTerminal::Meanwhile::Read);
  ASSERT_TRUE(status.has_value()) << "the program did not end within 4 seconds";
  EXPECT_EQ(*status, 128 + stopped.signal_number);
  termios after{};
  ASSERT_EQ(tcgetattr(terminal.ProgramSide(), &after), 0);
  EXPECT_TRUE(SameSettings(after, terminal.SettingsBefore())) << "the terminal's settings were not restored";
  // The end turns stopped output back on, so it puts back the terminal's
  // modes as well; a terminal that reads nothing keeps what it was sent.
  if (stopped.stop == Stop::NotRead) return;
  const std::string& output = terminal.Output();
  const std::size_t reports_off = output.rfind("\x1b[?1000l");
  EXPECT_TRUE(reports_off != std::string::npos && reports_off > output.rfind("\x1b[?1000h")) << "mouse reports left on";
}

INSTANTIATE_TEST_SUITE_P(Signals, AfterAStop,
                         ::testing::Values(StoppedTerminal{"CtrlSThenTerm", Stop::CtrlS, SIGTERM},
                                           StoppedTerminal{"CtrlSThenHangup", Stop::CtrlS, SIGHUP},
                                           StoppedTerminal{"OutputStoppedThenTerm", Stop::OtherProgram, SIGTERM},
                                           StoppedTerminal{"OutputStoppedThenHangup", Stop::OtherProgram, SIGHUP},
                                           StoppedTerminal{"OutputStoppedMidPaintThenTerm", Stop::MidPaint, SIGTERM},
                                           StoppedTerminal{"OutputStoppedMidPaintThenInterrupt", Stop::MidPaint,
                                                           SIGINT},
                                           StoppedTerminal{"OutputNotReadThenTerm", Stop::NotRead, SIGTERM}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
