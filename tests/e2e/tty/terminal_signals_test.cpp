// Every signal whose default action ends the process, sent while a question
// is on screen and while a notice is open (the notice runs an event loop of
// its own): the program ends at once with 128 + the signal's number, gives
// the terminal back as it found it and leaves nothing running.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <ostream>
#include <string>

#include "ended_cleanly.h"
#include "tmux_terminal.h"

namespace {

// Waiting for this text ensures the program has drawn its first window before any signal is sent.
constexpr const char* kFirstQuestion = "Was ist ein Glaukom?";
constexpr const char* kNoticeTitle = "┌─ project1 ─";

// kill with signal 0 only checks for the process; an error other than ESRCH, such as EPERM, still
// means some process has this id.
bool ProcessExists(int pid) { return kill(pid, 0) == 0 || errno != ESRCH; }

enum class When { Question, Notice };

struct EndingSignal {
  std::string name;
  int number;
  When when;
  // With Ctrl+C, `number` is still used for the expected status, so these cases keep SIGINT.
  bool from_keyboard = false;  // Ctrl+C in the terminal rather than kill()
  friend void PrintTo(const EndingSignal& ending, std::ostream* out) { *out << ending.name; }
};

class EndingSignals : public ::testing::TestWithParam<EndingSignal> {};

TEST_P(EndingSignals, EndTheProgramWithTheirStatusAndRestoreTheTerminal) {
  const EndingSignal& ending = GetParam();
  TmuxTerminal terminal;
  std::string screen;
  ASSERT_TRUE(terminal.WaitFor(kFirstQuestion, &screen)) << screen;
  const int pid = terminal.ProgramPid();
  ASSERT_GT(pid, 0);
  if (ending.when == When::Notice) {
    // Space chooses the first answer, Tab moves to the button and Enter opens the notice; the
    // signal then arrives while the notice's own loop runs.
    terminal.Keys({"Space", "Tab", "Enter"});
    ASSERT_TRUE(terminal.WaitFor(kNoticeTitle, &screen)) << screen;
  }

  if (ending.from_keyboard) {
    terminal.Keys({"C-c"});
  } else {
    ASSERT_EQ(kill(pid, ending.number), 0);
  }

  // For example, SIGTERM (15) must give status 143.
  ExpectEndedCleanly(terminal, 128 + ending.number);
  EXPECT_FALSE(ProcessExists(pid)) << "the program is still running";
}

// SIGRTMIN and SIGRTMAX are values of the C library, read at run time, not fixed numbers.
INSTANTIATE_TEST_SUITE_P(
    Signals, EndingSignals,
    ::testing::Values(
        EndingSignal{"CtrlC", SIGINT, When::Question, true}, EndingSignal{"Interrupt", SIGINT, When::Question},
        EndingSignal{"Term", SIGTERM, When::Question}, EndingSignal{"Hangup", SIGHUP, When::Question},
        EndingSignal{"Quit", SIGQUIT, When::Question}, EndingSignal{"User1", SIGUSR1, When::Question},
        EndingSignal{"User2", SIGUSR2, When::Question}, EndingSignal{"BrokenPipe", SIGPIPE, When::Question},
        EndingSignal{"Alarm", SIGALRM, When::Question}, EndingSignal{"VirtualAlarm", SIGVTALRM, When::Question},
        EndingSignal{"Profiling", SIGPROF, When::Question}, EndingSignal{"InputOutput", SIGIO, When::Question},
        EndingSignal{"Power", SIGPWR, When::Question}, EndingSignal{"CpuLimit", SIGXCPU, When::Question},
        EndingSignal{"FileSizeLimit", SIGXFSZ, When::Question}, EndingSignal{"StackFault", SIGSTKFLT, When::Question},
        EndingSignal{"FirstRealtime", SIGRTMIN, When::Question}, EndingSignal{"LastRealtime", SIGRTMAX, When::Question},
        // The signals of faults, sent by another process.
        EndingSignal{"SentSegmentationFault", SIGSEGV, When::Question},
        EndingSignal{"SentBusError", SIGBUS, When::Question}, EndingSignal{"SentAbort", SIGABRT, When::Question},
        EndingSignal{"SentIllegalInstruction", SIGILL, When::Question},
        EndingSignal{"SentFloatingPointError", SIGFPE, When::Question},
        EndingSignal{"SentTrap", SIGTRAP, When::Question}, EndingSignal{"SentBadSystemCall", SIGSYS, When::Question},
        EndingSignal{"CtrlCDuringNotice", SIGINT, When::Notice, true},
        EndingSignal{"InterruptDuringNotice", SIGINT, When::Notice},
        EndingSignal{"TermDuringNotice", SIGTERM, When::Notice},
        EndingSignal{"HangupDuringNotice", SIGHUP, When::Notice},
        EndingSignal{"BrokenPipeDuringNotice", SIGPIPE, When::Notice},
        EndingSignal{"User1DuringNotice", SIGUSR1, When::Notice},
        EndingSignal{"AlarmDuringNotice", SIGALRM, When::Notice},
        EndingSignal{"SentSegmentationFaultDuringNotice", SIGSEGV, When::Notice}),
    [](const auto& info) { return info.param.name; });

}  // namespace
