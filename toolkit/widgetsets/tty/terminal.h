// The curses session on the program's terminal. It is put back exactly once,
// however the program ends: on a normal end, on an error, and on every signal
// whose default action ends the process (Ctrl+C, SIGTERM, SIGHUP, SIGPIPE,
// SIGUSR1, SIGALRM, ...), which it reports to EndOnSignal (program_end.h).
// Curses only draws: the terminal's bytes are read and decoded here, so that
// nothing a read returns is lost.
#pragma once

#include <deque>
#include <memory>

#include "input_decoder.h"
#include "toolkit/platform/program_end.h"
#include "toolkit/types.h"

struct screen;  // curses' SCREEN

namespace toolkit::tty {

class Terminal : public EndRestorer {
 public:
  // Takes over the terminal on standard input and output; throws
  // std::runtime_error with a message for the player if that is impossible.
  Terminal();
  ~Terminal() override;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Gives the terminal back as it was. Safe to call more than once.
  void Restore();

  // The program ends early (program_end.h).
  void RestoreForEnd() override;
  void RestoreAtOnce() override;

  // The next key, mouse report or size change, in the order the terminal
  // sent them; waits for one without using the processor. A termination
  // signal or a lost terminal (as SIGHUP) ends the program here.
  InputEvent NextEvent();

  // Columns and lines of the terminal now: its real size, whatever LINES and
  // COLUMNS in the environment say.
  TSize Size() const;

 private:
  void ReadInput();
  void TakeSignal();
  void FollowSize();

  class SignalPipe;
  std::unique_ptr<SignalPipe> signals_;
  ::screen* screen_ = nullptr;
  bool active_ = false;
  InputDecoder decoder_;
  std::deque<InputEvent> decoded_;
};

}  // namespace toolkit::tty
