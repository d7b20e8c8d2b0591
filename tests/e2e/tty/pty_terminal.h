// A program on a pseudo-terminal of the test's own, with nothing in between:
// what the test writes reaches the program in one write, as keys and clicks
// do over a link that batches them (SSH), and every byte the program writes
// is kept. A small screen follows those bytes for the plain terminal type the
// test installs, so that the test can also read what is shown.
#pragma once

#include <termios.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class PtyTerminal {
 public:
  // Starts `program` with this environment: PATH, TERM and TERMINFO for the
  // plain test terminal and LANG=C.UTF-8, then `environment` (a later entry
  // wins).
  explicit PtyTerminal(const std::string& program, const std::vector<std::string>& environment = {}, int columns = 100,
                       int lines = 35);
  ~PtyTerminal();
  PtyTerminal(const PtyTerminal&) = delete;
  PtyTerminal& operator=(const PtyTerminal&) = delete;

  // One write to the terminal.
  void Write(std::string_view bytes) const;

  // Reads what the program writes until `done(output so far, screen)` holds
  // (true), or gives up after a while (false).
  bool WaitUntil(const std::function<bool(const std::string& output, const std::string& screen)>& done);
  bool WaitForScreen(const std::string& text);

  // Every byte the program has written.
  const std::string& Output() const { return output_; }
  std::string Screen() const;
  // The cell the cursor was last moved to, as {column, line} from 0.
  std::pair<int, int> CursorCell() const { return {cursor_ % columns_, cursor_ / columns_}; }

  int ProgramPid() const { return pid_; }
  // The terminal's side the program uses, for settings and flow control.
  int ProgramSide() const { return program_side_; }
  const termios& SettingsBefore() const { return settings_before_; }

  // The program's exit status once it has ended within `limit`; none if it is
  // still running or was killed by a signal. Reads what the program writes
  // meanwhile, unless told to leave it unread, as a terminal does that no
  // longer reads its output.
  enum class Meanwhile { Read, LeaveUnread };
  std::optional<int> WaitForExit(std::chrono::milliseconds limit, Meanwhile meanwhile = Meanwhile::Read);

 private:
  // Whether anything came within the time.
  bool ReadAvailable(int timeout_milliseconds);

  int test_side_ = -1;
  int program_side_ = -1;
  int pid_ = -1;
  bool ended_ = false;
  termios settings_before_{};
  std::string output_;
  std::vector<std::string> cells_;  // one UTF-8 character per cell, row by row
  int columns_ = 0;
  int cursor_ = 0;
  std::string pending_;  // an unfinished sequence or character from the last read
  void Interpret(std::string_view bytes);
};
