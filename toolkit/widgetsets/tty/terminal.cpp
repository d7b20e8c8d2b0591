#include "terminal.h"

#include <curses.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "terminal_type.h"

namespace toolkit::tty {

namespace {

constexpr std::array kEndingSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Written by the signal handler, read by the event loop: the handler itself
// may do nothing but this, since curses is not safe to call from it.
int g_signal_write_end = -1;

extern "C" void NoteSignal(int signal_number) {
  const int saved_errno = errno;
  const auto byte = static_cast<unsigned char>(signal_number);
  [[maybe_unused]] const auto written = write(g_signal_write_end, &byte, 1);
  errno = saved_errno;
}

// Escape must answer at once; the default of a second feels broken.
constexpr int kEscapeDelayMilliseconds = 25;

}  // namespace

// Catches the ending signals for as long as the terminal is taken over, and
// puts the previous handlers back afterwards.
class Terminal::SignalPipe {
 public:
  SignalPipe() {
    if (pipe2(ends_.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
      throw std::runtime_error("cannot set up signal handling: out of file descriptors");
    }
    g_signal_write_end = ends_[1];
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) sigaction(kEndingSignals[i], &action, &previous_[i]);
  }

  ~SignalPipe() {
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) sigaction(kEndingSignals[i], &previous_[i], nullptr);
    g_signal_write_end = -1;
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
  std::array<int, 2> ends_{-1, -1};
  std::array<struct sigaction, kEndingSignals.size()> previous_{};
};

Terminal::Terminal() : signals_(std::make_unique<SignalPipe>()) {
  RequireCursorAddressing();
  // The handlers are in place before curses starts, so that curses keeps its
  // hands off these signals.
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    const char* type = std::getenv("TERM");
    throw std::runtime_error("this terminal cannot be used: its type TERM=\"" + std::string(type ? type : "") +
                             "\" is unknown; set TERM to your terminal's type (for example xterm-256color)");
  }
  set_term(screen_);
  active_ = true;
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  set_escdelay(kEscapeDelayMilliseconds);
  curs_set(0);
  // Presses arrive as such, without waiting to see whether they become clicks.
  mouseinterval(0);
  mousemask(BUTTON1_PRESSED | BUTTON1_CLICKED, nullptr);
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

int Terminal::NextKey() {
  for (;;) {
    // Keys curses has read already do not show on the descriptor: ask first.
    const int key = getch();
    if (key != ERR) return key;
    std::array<pollfd, 2> waiting{{{STDIN_FILENO, POLLIN, 0}, {signals_->ReadEnd(), POLLIN, 0}}};
    // Interrupted by a size change: the next getch() reports KEY_RESIZE.
    if (poll(waiting.data(), waiting.size(), -1) < 0) continue;
    if ((waiting[1].revents & POLLIN) != 0) {
      if (const int signal_number = signals_->Take()) EndOnSignal(signal_number);
    }
    if ((waiting[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) EndOnSignal(SIGHUP);
  }
}

TSize Terminal::Size() const { return {COLS, LINES}; }

void Terminal::EndOnSignal(int signal_number) {
  Restore();
  // The windows are not torn down: the process ends here, as a whole, without
  // running any destructor halfway through the event it interrupted.
  std::_Exit(128 + signal_number);
}

}  // namespace toolkit::tty
