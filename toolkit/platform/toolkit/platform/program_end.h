// The toolkit's platform side (widget sets, the core, tests): not meant for programs.
// How the program ends when it cannot go on (a fatal error, a lost display or
// an ending signal) or when its start has answered without a window (--help).
// Every widget set and start reports these here and nowhere else;
// this alone writes the line (WriteFatalError's form), puts back what the
// program changed outside itself (the terminal's settings) and picks the
// status.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/platform/fatal_error.h"

namespace toolkit {

// The name error lines and window titles give the program when its file
// cannot be told.
inline constexpr std::string_view kUnnamedProgram = "program";

// The program's name: its file's name, without folders and extension.
std::string ProgramNameOf(std::string_view executable_path);

// The running program's file, told as soon as it is known, so that a line
// written before any window exists names the program as well. Until then the
// lines say kUnnamedProgram.
void SetRunningProgram(std::string_view executable_path);

// Something the program changed that must be put back however it ends (the
// terminal's modes). Registered for as long as the object lives. A few are
// held at once; one more is a programming error (std::logic_error).
class EndRestorer {
 public:
  EndRestorer();
  virtual ~EndRestorer();
  EndRestorer(const EndRestorer&) = delete;
  EndRestorer& operator=(const EndRestorer&) = delete;

  // Puts everything back; may take time, and is called once at most.
  virtual void RestoreForEnd() = 0;
  // Only what a signal handler may do: run when RestoreForEnd did not finish
  // in time (a terminal whose output is stopped, say).
  virtual void RestoreAtOnce() = 0;
};

// The program was asked for something it answers without a window (its
// help, its version): `text` goes to standard output and the process exits
// with status 0 once it is written and flushed. Output that cannot be
// written (a full disk, a closed pipe) ends as an error, as with every GNU
// program.
[[noreturn]] void EndWithAnswer(std::string_view text);

// The program cannot go on: what is registered is put back, the line is
// written, the windows are released and the process exits with `status`.
[[noreturn]] void EndOnError(std::string_view message, int status = kFatalErrorStatus);

// The same, from inside the widget set's own machinery (Qt's start or its
// event loop), which can no longer be torn down: the process ends without
// running any destructor.
[[noreturn]] void EndAtOnce(std::string_view message);

// The connection to `display` ("the X display ':0'") broke. Ends the process
// as EndAtOnce does; when several threads see the loss, the first says it and
// the others wait for the end rather than cut its line short.
[[noreturn]] void EndOnLostDisplay(std::string_view display);

// A signal whose default action ends the process came, or the terminal went
// away (SIGHUP): what is registered is put back and the process ends with
// 128 + the signal's number, without running any destructor halfway through
// the event it interrupted.
[[noreturn]] void EndOnSignal(int signal_number);

// For a signal handler that leaves an ending signal to the event loop, called
// as the signal arrives, and safe there: the time EndOnSignal gives to put
// things back starts now, so the program ends within it, with 128 + the
// signal's number, also if it never gets back to the loop (a write blocked on
// a terminal whose output is stopped). A later call, or the end itself, keeps
// the limit that runs.
void LimitTimeToEnd(int signal_number) noexcept;

}  // namespace toolkit
