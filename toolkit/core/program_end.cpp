#include "toolkit/platform/program_end.h"

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include "toolkit/forms.h"
#include "toolkit/platform/application.h"
#include "toolkit/platform/translation.h"

#if defined(SIGALRM)
#include <unistd.h>
#endif

namespace toolkit {

namespace {

std::string& RunningProgramName() {
  static std::string name(kUnnamedProgram);
  return name;
}

// Read by a signal handler: a fixed table, filled in order.
constexpr std::size_t kMostRestorers = 4;
std::array<EndRestorer*, kMostRestorers> g_restorers{};
std::atomic<std::size_t> g_restorer_count = 0;

#if defined(SIGALRM)
// The status to end with should putting things back take too long.
volatile std::sig_atomic_t g_ending_status = 0;

void RestoreEverythingAtOnce() {
  for (std::size_t at = g_restorer_count; at > 0; --at) g_restorers[at - 1]->RestoreAtOnce();
}

// A terminal whose output is stopped (by Ctrl+S, or by another program) or
// that no longer reads it cannot hold up the end of the program for longer.
constexpr unsigned kRestoreSeconds = 1;

extern "C" void EndNow(int /*signal_number*/) {
  RestoreEverythingAtOnce();
  _exit(g_ending_status);
}

// Set once the limit runs: a signal handler may start it before the ending
// itself begins, and the second counts from the signal, not from the end.
std::atomic<bool> g_limit_running = false;
static_assert(std::atomic<bool>::is_always_lock_free, "read and written by signal handlers");

// Only what a signal handler may do.
void LimitRestoringTime(int status) {
  if (g_limit_running.exchange(true)) return;
  g_ending_status = status;
  struct sigaction action {};
  action.sa_handler = EndNow;
  sigemptyset(&action.sa_mask);
  sigaction(SIGALRM, &action, nullptr);
  alarm(kRestoreSeconds);
}

void RestoringDone() { alarm(0); }
#else
void LimitRestoringTime(int /*status*/) {}
void RestoringDone() {}
#endif

// Latest first: what was changed last is put back first. A restorer leaves
// the table only once it is done, so that the time limit still puts back the
// one that hangs.
void RestoreEverything(int status) {
  LimitRestoringTime(status);
  while (g_restorer_count > 0) {
    g_restorers[g_restorer_count - 1]->RestoreForEnd();
    --g_restorer_count;
  }
  RestoringDone();
}

}  // namespace

std::string ProgramNameOf(std::string_view executable_path) {
  // Taken apart by hand: the path is UTF-8 on every platform, and on Windows
  // std::filesystem would convert it to wide characters through the whole
  // locale library, half a megabyte of the program file.
  const std::size_t separator = executable_path.find_last_of("/\\");
  std::string_view name = separator == std::string_view::npos ? executable_path : executable_path.substr(separator + 1);
  const std::size_t dot = name.rfind('.');
  // ".", ".." and ".profile" are stems of their own.
  if (dot != std::string_view::npos && dot != 0 && name != "..") name = name.substr(0, dot);
  return std::string(name);
}

void SetRunningProgram(std::string_view executable_path) { RunningProgramName() = ProgramNameOf(executable_path); }

// The table is fixed because a signal handler reads it; a restorer it cannot
// hold would leave something unrestored at the end, so it is refused at once.
EndRestorer::EndRestorer() {
  if (g_restorer_count >= kMostRestorers) {
    throw std::logic_error("more than " + std::to_string(kMostRestorers) +
                           " things to put back at the program's end: make the restorer table larger");
  }
  g_restorers[g_restorer_count] = this;
  ++g_restorer_count;
}

EndRestorer::~EndRestorer() {
  for (std::size_t at = 0; at < g_restorer_count; ++at) {
    if (g_restorers[at] != this) continue;
    for (std::size_t next = at + 1; next < g_restorer_count; ++next) g_restorers[next - 1] = g_restorers[next];
    --g_restorer_count;
    return;
  }
}

void EndOnError(std::string_view message, int status) {
  // The terminal must be back to normal first, or the line would vanish with
  // the screen curses drew on.
  RestoreEverything(status);
  WriteFatalError(RunningProgramName(), message);
  // Widget sets keep global state of their own that is torn down at exit;
  // the windows must go before it does.
  FinalizeApplication();
  std::exit(status);
}

void EndWithAnswer(std::string_view text) {
  RestoreEverything(0);
  const std::string console = ConsoleText(text);
  const bool written = std::fputs(console.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
  if (!written) EndOnError(Tr("cannot write to standard output"));
  FinalizeApplication();
  std::exit(0);
}

void EndAtOnce(std::string_view message) {
  RestoreEverything(kFatalErrorStatus);
  WriteFatalError(RunningProgramName(), message);
  std::_Exit(kFatalErrorStatus);
}

void EndOnLostDisplay(std::string_view display) {
  static std::atomic<bool> reported = false;
  if (reported.exchange(true)) {
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
  }
  EndAtOnce(Fill(Tr("lost the connection to %s (the display server ended, or closed the program's connection); "
                    "start the program again"),
                 {display}));
}

void EndOnSignal(int signal_number) {
  const int status = 128 + signal_number;
  RestoreEverything(status);
  std::_Exit(status);
}

void LimitTimeToEnd(int signal_number) noexcept { LimitRestoringTime(128 + signal_number); }

}  // namespace toolkit
