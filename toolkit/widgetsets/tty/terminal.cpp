#include "terminal.h"

#include <curses.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "terminal_type.h"
#include "toolkit/platform/program_end.h"
#include "toolkit/platform/translation.h"

namespace toolkit::tty {

namespace {

// Every signal whose default action ends the process, but for those that
// cannot be caught (SIGKILL) or that the program's own faults raise: those
// are in kFaultSignals.
std::vector<int> EndingSignals() {
  std::vector<int> signals{SIGHUP,    SIGINT,  SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGPIPE,  SIGALRM,
                           SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGXCPU, SIGXFSZ, SIGSTKFLT};
  for (int realtime = SIGRTMIN; realtime <= SIGRTMAX; ++realtime) signals.push_back(realtime);
  return signals;
}

// Raised by the program's own faults (a bad memory access, abort()) as well
// as sent by others. A fault cannot wait for the event loop: its handler puts
// back the terminal's settings at once and lets the previous handler (the
// default, or a sanitizer's) deal with the fault.
constexpr std::array kFaultSignals{SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGSYS};

// Written by the signal handlers, read by the event loop: curses is not safe
// to call from a handler, so the loop ends the program.
int g_signal_write_end = -1;
// The terminal's settings before curses changed them, for a fault.
termios g_settings_before{};
bool g_have_settings_before = false;
// The handlers that were in place before, indexed by signal number.
std::array<struct sigaction, NSIG> g_previous_actions{};

void Note(int signal_number) {
  const int saved_errno = errno;
  const auto byte = static_cast<unsigned char>(signal_number);
  [[maybe_unused]] const auto written = write(g_signal_write_end, &byte, 1);
  errno = saved_errno;
}

// The event loop may be long in coming: a paint blocks in its write while the
// terminal's output is stopped, and curses retries an interrupted write. So
// the output goes on at once (the end would turn it back on anyway), and the
// time to end starts now rather than once the loop takes the signal.
void NoteEnding(int signal_number) {
  Note(signal_number);
  const int saved_errno = errno;
  tcflow(STDOUT_FILENO, TCOON);
  errno = saved_errno;
  toolkit::LimitTimeToEnd(signal_number);
}

extern "C" void NoteEndingSignal(int signal_number) { NoteEnding(signal_number); }

extern "C" void NoteSizeChange(int signal_number) { Note(signal_number); }

void PutSettingsBack() {
  if (g_have_settings_before) tcsetattr(STDIN_FILENO, TCSANOW, &g_settings_before);
}

extern "C" void NoteFaultSignal(int signal_number, siginfo_t* info, void* /*context*/) {
  // Sent by another process: an ending request like any other.
  if (info->si_code <= 0 && info->si_pid != getpid()) {
    NoteEnding(signal_number);
    return;
  }
  PutSettingsBack();
  sigaction(signal_number, &g_previous_actions[static_cast<std::size_t>(signal_number)], nullptr);
  // Returning re-runs the faulting instruction, or lets abort() go on, now
  // under the previous handler.
}

// How long the start of a sequence waits for its rest before it counts as
// the keys it is: longer than a terminal takes to send one, short enough for
// Escape to answer at once.
constexpr int kRestOfSequenceMilliseconds = 50;

// The player's Ctrl+S and Ctrl+Q are keys like any other: with flow control
// on, Ctrl+S would stop all output, and with it the program's end.
void TurnOffFlowControl() {
  termios settings{};
  if (tcgetattr(STDIN_FILENO, &settings) != 0) return;
  settings.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
  tcsetattr(STDIN_FILENO, TCSANOW, &settings);
  // Curses puts these settings back whenever it takes the terminal again.
  def_prog_mode();
}

}  // namespace

// Catches the ending signals for as long as the terminal is taken over, and
// puts the previous handlers back afterwards.
class Terminal::SignalPipe {
 public:
  SignalPipe() : ending_(EndingSignals()) {
    if (pipe2(ends_.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
      throw std::runtime_error(Tr("cannot set up signal handling: out of file descriptors"));
    }
    g_signal_write_end = ends_[1];
    g_have_settings_before = tcgetattr(STDIN_FILENO, &g_settings_before) == 0;
    struct sigaction action {};
    action.sa_handler = NoteEndingSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal_number : ending_) Catch(signal_number, action);
    // Size changes come through the pipe as well, in turn with the input.
    struct sigaction size_action {};
    size_action.sa_handler = NoteSizeChange;
    sigemptyset(&size_action.sa_mask);
    Catch(SIGWINCH, size_action);
    struct sigaction fault_action {};
    fault_action.sa_sigaction = NoteFaultSignal;
    fault_action.sa_flags = SA_SIGINFO;
    sigemptyset(&fault_action.sa_mask);
    for (const int signal_number : kFaultSignals) Catch(signal_number, fault_action);
  }

  ~SignalPipe() {
    for (const int signal_number : ending_) Release(signal_number);
    for (const int signal_number : kFaultSignals) Release(signal_number);
    Release(SIGWINCH);
    g_signal_write_end = -1;
    g_have_settings_before = false;
    close(ends_[0]);
    close(ends_[1]);
  }

  SignalPipe(const SignalPipe&) = delete;
  SignalPipe& operator=(const SignalPipe&) = delete;

  int ReadEnd() const { return ends_[0]; }

  // The signal that arrived, if any.
  int Take() const {
    unsigned char byte = 0;
    return read(ends_[0], &byte, 1) == 1 ? byte : 0;
  }

 private:
  static void Catch(int signal_number, const struct sigaction& action) {
    sigaction(signal_number, &action, &g_previous_actions[static_cast<std::size_t>(signal_number)]);
  }
  static void Release(int signal_number) {
    sigaction(signal_number, &g_previous_actions[static_cast<std::size_t>(signal_number)], nullptr);
  }

  std::vector<int> ending_;
  std::array<int, 2> ends_{-1, -1};
};

Terminal::Terminal() : signals_(std::make_unique<SignalPipe>()) {
  RequireCursorAddressing();
  // The size the terminal itself reports, never LINES and COLUMNS left over
  // in the environment from another terminal.
  use_env(FALSE);
  use_tioctl(TRUE);
  // The handlers are in place before curses starts, so that curses keeps its
  // hands off these signals.
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr)
    RefuseTerminalType(Tr("is unknown; set TERM to your terminal's type (for example xterm-256color)"));
  set_term(screen_);
  active_ = true;
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  // Input waiting to be read must not hold back drawing what came before it.
  typeahead(-1);
  curs_set(0);
  // Switches the terminal's mouse reports on (and off again with the rest).
  mousemask(BUTTON1_PRESSED, nullptr);
  TurnOffFlowControl();
}

Terminal::~Terminal() {
  Restore();
  if (screen_ != nullptr) delscreen(screen_);
}

void Terminal::Restore() {
  if (!active_) return;
  active_ = false;
  endwin();
  std::fflush(stdout);
  signals_.reset();
}

InputEvent Terminal::NextEvent() {
  while (decoded_.empty()) ReadInput();
  const InputEvent event = decoded_.front();
  decoded_.pop_front();
  return event;
}

void Terminal::ReadInput() {
  std::array<pollfd, 2> waiting{{{STDIN_FILENO, POLLIN, 0}, {signals_->ReadEnd(), POLLIN, 0}}};
  const int ready = poll(waiting.data(), waiting.size(), decoder_.Waiting() ? kRestOfSequenceMilliseconds : -1);
  if (ready == 0) {
    const std::vector<InputEvent> keys = decoder_.GiveUp();
    decoded_.insert(decoded_.end(), keys.begin(), keys.end());
    return;
  }
  // Interrupted by a signal: the pipe tells which.
  if (ready < 0) return;
  if ((waiting[1].revents & POLLIN) != 0) TakeSignal();
  if ((waiting[0].revents & POLLIN) != 0) {
    std::array<char, 4096> bytes{};
    const ssize_t count = read(STDIN_FILENO, bytes.data(), bytes.size());
    if (count > 0) {
      const std::vector<InputEvent> events = decoder_.Feed({bytes.data(), static_cast<std::size_t>(count)});
      decoded_.insert(decoded_.end(), events.begin(), events.end());
    } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
      toolkit::EndOnSignal(SIGHUP);
    }
  } else if ((waiting[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
    toolkit::EndOnSignal(SIGHUP);
  }
}

void Terminal::TakeSignal() {
  const int signal_number = signals_->Take();
  if (signal_number == 0) return;
  if (signal_number != SIGWINCH) toolkit::EndOnSignal(signal_number);
  FollowSize();
  decoded_.push_back({InputEvent::Kind::Resize});
}

void Terminal::FollowSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return;
  resizeterm(size.ws_row, size.ws_col);
}

TSize Terminal::Size() const { return {COLS, LINES}; }

void Terminal::RestoreForEnd() {
  // Output stopped by an XOFF from before would hold up the restoring.
  tcflow(STDOUT_FILENO, TCOON);
  Restore();
}

void Terminal::RestoreAtOnce() { PutSettingsBack(); }

}  // namespace toolkit::tty
