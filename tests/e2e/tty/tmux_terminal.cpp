/*
 * Runs the program under test inside a tmux server that belongs to one object alone, and plays it
 * through that server. The constructor names the server from the process id and a counter, starts
 * one detached session "quiz" under a cleared environment, and records the socket path so the
 * destructor can kill the server and delete its files. Keys, clicks, resizes, captures and format
 * queries all pass through Tmux, which throws when tmux fails. The waits poll captures until two
 * looks in a row match and the caller's test holds; the free helpers measure captured lines in
 * cells by counting UTF-8 code points.
 */
#include "tmux_terminal.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "child_process.h"

namespace {

// Long enough for any healthy step on a loaded machine; only a hang hits it.
constexpr auto kPatience = std::chrono::seconds(15);
// With a 15-second deadline this allows at most about 375 looks, fewer because each look also
// waits for tmux.
constexpr auto kPollInterval = std::chrono::milliseconds(40);

// Single-quotes a word for sh; each embedded quote becomes '\'' (close, escaped quote, reopen), so
// it's turns into 'it'\''s'.
std::string Quoted(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Only an unset variable falls back; one set to an empty value stays empty.
std::string Environment(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : fallback;
}

// Counts code points, which is what a cell holds for the quiz's texts.
int Cells(const std::string& utf8) {
  int cells = 0;
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "┌─", six bytes, gives
  // 2.
  for (char c : utf8) cells += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return cells;
}

// The character in cell `column` of a line, as UTF-8; empty past its end.
std::string CellOf(const std::string& line, int column) {
  std::size_t at = 0;
  // Each cell is a lead byte plus the continuation bytes after it; a negative column never matches
  // and gives empty.
  for (int cell = 0; at < line.size(); ++cell) {
    std::size_t next = at + 1;
    while (next < line.size() && (static_cast<unsigned char>(line[next]) & 0xC0) == 0x80) ++next;
    if (cell == column) return line.substr(at, next - at);
    at = next;
  }
  return {};
}

}  // namespace

TmuxTerminal::TmuxTerminal(const std::vector<std::string>& environment) : TmuxTerminal(Start{environment}) {}

TmuxTerminal::TmuxTerminal(const Start& start) {
  // The process id keeps names apart across test processes run side by side, and the counter keeps
  // them apart within one.
  static std::atomic<int> count{0};
  server_ = "quiz-tty-" + std::to_string(getpid()) + "-" + std::to_string(count++);
  pid_file_ = std::string(QUIZ_TEST_WORK_DIR) + "/" + server_ + ".pid";
  // env -i drops everything inherited, so the program sees only these four variables plus the
  // caller's settings.
  std::string command = "exec env -i PATH=" + Quoted(Environment("PATH", "/usr/bin:/bin")) +
                        " HOME=" + Quoted(Environment("HOME", "/")) + " LANG=C.UTF-8 TERM=screen";
  for (const std::string& setting : start.environment) command += " " + Quoted(setting);
  command += " sh " + Quoted(QUIZ_PLAY_SCRIPT) + " " + Quoted(pid_file_) + " " + Quoted(start.program);
  // The ";" argument chains set-option into the same tmux call; remain-on-exit keeps the pane and
  // its last screen after the program ends.
  Tmux({"new-session", "-d", "-s", "quiz", "-x", std::to_string(start.columns), "-y", std::to_string(start.lines),
        command, ";", "set-option", "-g", "remain-on-exit", "on"});
  socket_path_ = Query("#{socket_path}");
}

TmuxTerminal::~TmuxTerminal() {
  // The result is not checked, so a server that is already gone does not stop the files below from
  // being removed.
  RunToEnd({"tmux", "-L", server_, "kill-server"}, {"PATH=" + Environment("PATH", "/usr/bin:/bin")});
  // tmux leaves its socket file behind.
  if (!socket_path_.empty()) std::remove(socket_path_.c_str());
  std::remove(pid_file_.c_str());
}

std::string TmuxTerminal::Tmux(std::vector<std::string> arguments) const {
  // -u forces UTF-8, -L picks this object's own server and -f /dev/null keeps any user
  // configuration out; after these six words, arguments[6] is the tmux command named in the error.
  arguments.insert(arguments.begin(), {"tmux", "-u", "-L", server_, "-f", "/dev/null"});
  const Finished finished = RunToEnd(arguments, {"PATH=" + Environment("PATH", "/usr/bin:/bin"), "LANG=C.UTF-8"});
  if (finished.exit_status != 0) {
    throw std::runtime_error("tmux " + arguments[6] + " failed: " + finished.err);
  }
  return finished.out;
}

void TmuxTerminal::Keys(const std::vector<std::string>& keys) const {
  std::vector<std::string> arguments{"send-keys", "-t", "quiz"};
  arguments.insert(arguments.end(), keys.begin(), keys.end());
  Tmux(arguments);
}

// The classic X10 mouse report, the one the "screen" terminal type announces:
// ESC [ M, then button, column and line, each as 32 + value (+1 for places).
void TmuxTerminal::Click(int column, int line) const {
  const auto report = [&](char button) {
    return std::string("\x1b[M") + button + static_cast<char>(33 + column) + static_cast<char>(33 + line);
  };
  // Press (button byte 32) then release (35); -l sends the bytes as they are, not as key names.
  // Click(4, 2) sends ESC [ M, a space, '%' and '#'.
  Tmux({"send-keys", "-t", "quiz", "-l", report(' ')});
  Tmux({"send-keys", "-t", "quiz", "-l", report('#')});
}

void TmuxTerminal::Resize(int columns, int lines) const {
  Tmux({"resize-window", "-t", "quiz", "-x", std::to_string(columns), "-y", std::to_string(lines)});
}

std::string TmuxTerminal::Screen() const { return Tmux({"capture-pane", "-p", "-t", "quiz"}); }

std::string TmuxTerminal::ScreenWithAttributes() const { return Tmux({"capture-pane", "-p", "-e", "-t", "quiz"}); }

std::string TmuxTerminal::Query(const std::string& format) const {
  std::string value = Tmux({"display-message", "-p", "-t", "quiz", format});
  while (!value.empty() && value.back() == '\n') value.pop_back();
  return value;
}

bool TmuxTerminal::WaitUntil(const std::function<bool(const std::string&)>& done, std::string* last_screen) const {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  std::string previous;
  for (;;) {
    const std::string screen = Screen();
    if (last_screen != nullptr) *last_screen = screen;
    // The program may be halfway through drawing: a screen counts once it
    // holds still from one look to the next.
    if (screen == previous && done(screen)) return true;
    // The deadline is checked only after a look, so last_screen always holds a capture taken at or
    // past it.
    if (std::chrono::steady_clock::now() > deadline) return false;
    previous = screen;
    std::this_thread::sleep_for(kPollInterval);
  }
}

bool TmuxTerminal::WaitFor(const std::string& text, std::string* last_screen) const {
  return WaitUntil([&](const std::string& screen) { return screen.find(text) != std::string::npos; }, last_screen);
}

TmuxTerminal::Cursor TmuxTerminal::CursorNow() const {
  // cursor_flag is 1 while the cursor is visible.
  std::istringstream place(Query("#{cursor_x} #{cursor_y} #{cursor_flag}"));
  Cursor cursor;
  int shown = 0;
  place >> cursor.column >> cursor.line >> shown;
  cursor.shown = shown == 1;
  return cursor;
}

bool TmuxTerminal::WaitUntilCursor(const std::function<bool(const std::string&, const Cursor&)>& done,
                                   std::string* last_screen, Cursor* last_cursor) const {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  std::string previous_screen;
  Cursor previous_cursor;
  for (;;) {
    const std::string screen = Screen();
    const Cursor cursor = CursorNow();
    if (last_screen != nullptr) *last_screen = screen;
    if (last_cursor != nullptr) *last_cursor = cursor;
    // previous_cursor starts at column -1, which no real cursor has, so at least two looks are
    // needed.
    if (screen == previous_screen && cursor == previous_cursor && done(screen, cursor)) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    previous_screen = screen;
    previous_cursor = cursor;
    std::this_thread::sleep_for(kPollInterval);
  }
}

int TmuxTerminal::ProgramPid() const {
  int pid = 0;
  // pid stays 0 when the file cannot be opened or holds no number.
  std::ifstream(pid_file_) >> pid;
  return pid;
}

std::pair<int, int> FindOnScreen(const std::string& screen, const std::string& text) {
  std::istringstream lines(screen);
  std::string line;
  for (int row = 0; std::getline(lines, line); ++row) {
    const auto at = line.find(text);
    // The column counts cells before the match, not bytes: "│ Answer" gives 2 for "Answer".
    if (at != std::string::npos) return {Cells(line.substr(0, at)), row};
  }
  return {-1, -1};
}

std::string FromCell(const std::string& screen, int column, int line) {
  std::istringstream lines(screen);
  std::string text;
  for (int row = 0; std::getline(lines, text); ++row) {
    // A negative column, or a line past the screen's last, ends with an empty result.
    if (row != line || column < 0) continue;
    std::string rest;
    for (int cell = column;; ++cell) {
      const std::string character = CellOf(text, cell);
      if (character.empty()) break;
      rest += character;
    }
    return rest;
  }
  return {};
}

int FrameHeight(const std::string& screen, const std::string& top) {
  // The column is where `top` starts, so `top` must begin at the frame's corner for the walk below
  // to follow its side.
  const auto [column, first] = FindOnScreen(screen, top);
  if (first < 0) return 0;
  std::istringstream lines(screen);
  std::string line;
  for (int row = 0; std::getline(lines, line); ++row) {
    if (row <= first) continue;
    const std::string cell = CellOf(line, column);
    // Counts both the top and bottom lines: top on row 3 and "└" on row 7 give 5.
    if (cell == "└") return row - first + 1;
    if (cell != "│") return 0;
  }
  return 0;
}
