// The curses session on the program's terminal. It is put back exactly once,
// however the program ends: on a normal end, on an error, and on every signal
// whose default action ends the process (Ctrl+C, SIGTERM, SIGHUP, SIGPIPE,
// SIGUSR1, SIGALRM, ...), after which it ends with 128 + the signal's number.
#pragma once

#include <memory>

#include "toolkit/types.h"

struct screen;  // curses' SCREEN

namespace toolkit::tty {

class Terminal {
 public:
  // Takes over the terminal on standard input and output; throws
  // std::runtime_error with a message for the player if that is impossible.
  Terminal();
  ~Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Gives the terminal back as it was. Safe to call more than once.
  void Restore();

  // Waits, without using the processor, for the next key, mouse event
  // (KEY_MOUSE) or size change (KEY_RESIZE), and returns it. A termination
  // signal or a lost terminal ends the program here, with the terminal
  // restored and the status 128 + the signal's number.
  int NextKey();

  // Columns and lines of the terminal now.
  TSize Size() const;

 private:
  [[noreturn]] void EndOnSignal(int signal_number);

  class SignalPipe;
  std::unique_ptr<SignalPipe> signals_;
  ::screen* screen_ = nullptr;
  bool active_ = false;
};

}  // namespace toolkit::tty
