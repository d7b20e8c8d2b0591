// A terminal of a fixed size, kept by a tmux server of its own, in which a
// test starts the program and plays it the way a player would: it reads the
// screen and sends keys and mouse clicks. The server goes when the object
// does, whatever the test's outcome.
#pragma once

#include <functional>
#include <string>
#include <vector>

class TmuxTerminal {
 public:
  static constexpr int kColumns = 100;
  static constexpr int kLines = 35;

  // Starts the program under test in a fresh terminal, through play.sh, with
  // only the given environment added to PATH, HOME, LANG and TERM (so no
  // display either).
  explicit TmuxTerminal(const std::vector<std::string>& environment = {});

  // The same, in a terminal of the given size, and with another copy of the
  // program where one is named.
  struct Start {
    std::vector<std::string> environment;
    int columns = kColumns;
    int lines = kLines;
    std::string program = QUIZ_PROGRAM;
  };
  explicit TmuxTerminal(const Start& start);
  ~TmuxTerminal();
  TmuxTerminal(const TmuxTerminal&) = delete;
  TmuxTerminal& operator=(const TmuxTerminal&) = delete;

  // Keys by tmux's names: "Tab", "BTab", "Down", "Space", "Enter", "Escape", "C-w".
  void Keys(const std::vector<std::string>& keys) const;
  // A press and release of the left mouse button on a cell (from 0).
  void Click(int column, int line) const;
  void Resize(int columns, int lines) const;

  std::string Screen() const;
  // The screen with its attributes as escape sequences (reverse video is "\x1b[7m").
  std::string ScreenWithAttributes() const;
  // A tmux format evaluated for the pane, such as "#{alternate_on}".
  std::string Query(const std::string& format) const;

  // Waits until the screen has settled and `done(screen)` holds, and returns
  // true, or gives up after a while (a hang, not a slow program) and returns
  // false; `last_screen` gets what was seen last.
  bool WaitUntil(const std::function<bool(const std::string&)>& done, std::string* last_screen = nullptr) const;
  bool WaitFor(const std::string& text, std::string* last_screen = nullptr) const;

  // Where the terminal's cursor is (cells from 0) and whether it shows.
  struct Cursor {
    int column = -1;
    int line = -1;
    bool shown = false;
    bool operator==(const Cursor&) const = default;
  };
  Cursor CursorNow() const;
  // As WaitUntil, with the cursor as it stood with that screen: both hold
  // still from one look to the next.
  bool WaitUntilCursor(const std::function<bool(const std::string& screen, const Cursor& cursor)>& done,
                       std::string* last_screen = nullptr, Cursor* last_cursor = nullptr) const;

  // The process id of the program (written by play.sh when it starts).
  int ProgramPid() const;

 private:
  std::string Tmux(std::vector<std::string> arguments) const;

  std::string server_;
  std::string socket_path_;
  std::string pid_file_;
};

// The cell where `text` starts on `screen`, as {column, line}; {-1, -1} if absent.
std::pair<int, int> FindOnScreen(const std::string& screen, const std::string& text);

// What `screen` shows from the cell at `column` of `line` to the end of that
// line; empty where there is no such cell.
std::string FromCell(const std::string& screen, int column, int line);

// The lines a frame takes whose top line holds `top` (such as "┌─ Form1 ─"):
// from that line down to the "└" under its corner; 0 where the frame is not
// whole on screen.
int FrameHeight(const std::string& screen, const std::string& top);
