/*
 * Runs a program on a fresh pseudo-terminal whose terminal type is a minimal description compiled
 * for the test. The class feeds that program the test's bytes and keeps every byte it writes.
 * ReadAvailable appends each chunk to output_ and hands the same bytes to Interpret. Interpret is
 * a small screen emulator: it updates cells_ and cursor_ for cursor addressing, erasing, CR, LF,
 * BS and UTF-8 text, and holds anything split across reads in pending_. WaitUntil and WaitForExit
 * poll in short steps until a predicate holds, the program ends or a deadline passes. The
 * destructor kills a program that was never seen to end.
 */
#include "pty_terminal.h"

#include "exec_arguments.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace {

// WaitUntil gives up once this much time has passed without its predicate holding.
constexpr auto kPatience = std::chrono::seconds(10);
constexpr char kEscape = '\x1b';

// A terminal type with cursor addressing and little else, so that the screen
// here can follow everything curses sends to it.
constexpr const char* kPlainTerminal =
    "quiz-plain|a plain terminal that the tests follow,\n"
    "\tcols#80, lines#24,\n"
    "\tbold=\\E[1m, clear=\\E[H\\E[2J, cr=\\r, cup=\\E[%i%p1%d;%p2%dH, dim=\\E[2m,\n"
    "\ted=\\E[J, el=\\E[K, kmous=\\E[M, rev=\\E[7m, sgr0=\\E[m,\n";

// The terminal description, compiled once per test process into a folder of
// its own under the tests' work directory, and removed when the process
// ends: cases run side by side, and one compiling it must not rewrite the
// file that another case's program is reading.
class PlainTerminalFolder {
 public:
  PlainTerminalFolder() {
    std::string pattern = std::string(QUIZ_TEST_WORK_DIR) + "/terminfo-XXXXXX";
    // mkdtemp replaces the trailing XXXXXX in the buffer itself, so path_ is copied from pattern
    // only after it succeeds.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder for the plain terminal");
    path_ = pattern;
    const std::string source = path_ + "/quiz-plain.src";
    std::ofstream(source) << kPlainTerminal;
    // Both paths are single-quoted for the shell. Any nonzero status from tic stops the test
    // before a program could start with a TERM it cannot find.
    if (std::system(("tic -o '" + path_ + "' '" + source + "'").c_str()) != 0) {
      throw std::runtime_error("tic could not compile the plain terminal's description");
    }
  }
  ~PlainTerminalFolder() {
    // Errors are swallowed so that the destructor, run at process exit, never throws.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  PlainTerminalFolder(const PlainTerminalFolder&) = delete;
  PlainTerminalFolder& operator=(const PlainTerminalFolder&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

std::string PlainTerminalInfo() {
  // This is a function-local static, built on the first call and destroyed at process exit. Every
  // PtyTerminal in the process therefore shares one compiled folder.
  static const PlainTerminalFolder folder;
  return folder.Path();
}

std::size_t Utf8Length(unsigned char lead) {
  // Continuation bytes (0x80 to 0xBF) count as one byte, so a stray one fills a cell of its own.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// "12;5" as numbers; missing ones are 1.
std::pair<int, int> TwoNumbers(const std::string& parameters) {
  // For example, "12;5" gives {12,5}, "3" gives {3,1}, ";7" gives {1,7} and "" gives {1,1}.
  const auto separator = parameters.find(';');
  const std::string first = parameters.substr(0, separator);
  const std::string second = separator == std::string::npos ? "" : parameters.substr(separator + 1);
  return {first.empty() ? 1 : std::atoi(first.c_str()), second.empty() ? 1 : std::atoi(second.c_str())};
}

}  // namespace

PtyTerminal::PtyTerminal(const std::string& program, const std::vector<std::string>& environment, int columns,
                         int lines)
    : cells_(static_cast<std::size_t>(columns * lines), " "), columns_(columns) {
  // A map lets a caller's entry replace a default; for example, "TERM=xterm" replaces quiz-plain.
  std::map<std::string, std::string> settings{
      {"PATH", "/usr/bin:/bin"}, {"LANG", "C.UTF-8"}, {"TERM", "quiz-plain"}, {"TERMINFO", PlainTerminalInfo()}};
  for (const std::string& entry : environment) {
    const auto equals = entry.find('=');
    settings[entry.substr(0, equals)] = entry.substr(equals + 1);
  }
  std::vector<std::string> entries;
  for (const auto& [name, value] : settings) entries.push_back(name + "=" + value);
  std::vector<std::string> arguments{program};

  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(lines);
  if (openpty(&test_side_, &program_side_, nullptr, nullptr, &size) != 0) throw std::runtime_error("openpty failed");
  // The program must not inherit the test's side; otherwise that side would stay open inside the
  // child.
  fcntl(test_side_, F_SETFD, FD_CLOEXEC);
  // These are the settings before the program runs, for tests to compare with what the program
  // leaves behind.
  tcgetattr(program_side_, &settings_before_);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    // A new session, then TIOCSCTTY, makes the pty the program's controlling terminal. The pty
    // then becomes its stdin, stdout and stderr.
    setsid();
    ioctl(program_side_, TIOCSCTTY, 0);
    for (int fd = 0; fd < 3; ++fd) dup2(program_side_, fd);
    close(program_side_);
    execve(arguments[0].c_str(), ExecArguments(arguments).data(), ExecArguments(entries).data());
    // This exit runs only if execve fails; 127 is the shell's status for a command that could not
    // run.
    _exit(127);
  }
}

PtyTerminal::~PtyTerminal() {
  // The kill runs only if WaitForExit has not already reaped the child; waitpid collects it so
  // that no zombie is left.
  if (!ended_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  close(test_side_);
  close(program_side_);
}

void PtyTerminal::Write(std::string_view bytes) const {
  while (!bytes.empty()) {
    // Partial writes continue from where they stopped, and EINTR retries. A zero or failed write
    // throws.
    const ssize_t written = write(test_side_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) throw std::runtime_error("cannot write to the terminal");
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

bool PtyTerminal::ReadAvailable(int timeout_milliseconds) {
  pollfd readable{test_side_, POLLIN, 0};
  if (poll(&readable, 1, timeout_milliseconds) <= 0 || (readable.revents & POLLIN) == 0) return false;
  char buffer[4096];
  // Each call makes at most one read of up to 4096 bytes. Timeout, error and end of file all
  // return false.
  const ssize_t got = read(test_side_, buffer, sizeof buffer);
  if (got <= 0) return false;
  output_.append(buffer, static_cast<std::size_t>(got));
  Interpret({buffer, static_cast<std::size_t>(got)});
  return true;
}

bool PtyTerminal::WaitUntil(const std::function<bool(const std::string&, const std::string&)>& done) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  // Each round waits at most 50 ms for output, so the predicate is checked again after each chunk
  // or each idle 50 ms.
  while (!done(output_, Screen())) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    ReadAvailable(50);
  }
  return true;
}

bool PtyTerminal::WaitForScreen(const std::string& text) {
  return WaitUntil(
      [&](const std::string&, const std::string& screen) { return screen.find(text) != std::string::npos; });
}

std::string PtyTerminal::Screen() const {
  std::string screen;
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    screen += cells_[i];
    // Rows are split every columns_ cells; an 80x24 screen gives 24 lines, each ending in '\n'.
    if ((i + 1) % static_cast<std::size_t>(columns_) == 0) screen += '\n';
  }
  return screen;
}

std::optional<int> PtyTerminal::WaitForExit(std::chrono::milliseconds limit, Meanwhile meanwhile) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    // WNOHANG keeps the loop polling while the program runs.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      ended_ = true;
      // What it wrote last, putting the terminal back, may still be on its
      // way through the terminal.
      while (ReadAvailable(20)) {
      }
      // A program killed by a signal has no exit status to report.
      if (!WIFEXITED(status)) return std::nullopt;
      return WEXITSTATUS(status);
    }
    // The program may have more to write on its way out.
    if (meanwhile == Meanwhile::Read) {
      ReadAvailable(20);
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  return std::nullopt;
}

void PtyTerminal::Interpret(std::string_view bytes) {
  std::string text = pending_ + std::string(bytes);
  pending_.clear();
  const int cell_count = static_cast<int>(cells_.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const auto byte = static_cast<unsigned char>(text[at]);
    const int row = cursor_ / columns_;
    if (byte == kEscape) {
      // A lone ESC at the end waits in pending_ for its next byte.
      if (at + 1 >= text.size()) break;
      if (text[at + 1] != '[') {
        // ESC ( and ESC ) choose a character set and take one more byte, so three bytes are
        // skipped; other non-CSI escapes are two bytes.
        at += (text[at + 1] == '(' || text[at + 1] == ')') ? 3 : 2;
        continue;
      }
      std::size_t end = at + 2;
      while (end < text.size() && !(text[end] >= 0x40 && text[end] <= 0x7E)) ++end;
      if (end >= text.size()) break;
      const std::string parameters = text.substr(at + 2, end - at - 2);
      if (text[end] == 'H') {
        const auto [line, column] = TwoNumbers(parameters);
        // With 100 columns, ESC[3;5H gives (3-1)*100 + (5-1) = 204. The column is kept within the
        // row and the cell within the screen.
        cursor_ = std::clamp((line - 1) * columns_ + std::clamp(column - 1, 0, columns_ - 1), 0, cell_count - 1);
      } else if (text[end] == 'K') {
        // Blanks run from the cursor to the end of its row; the cursor stays put.
        for (int cell = cursor_; cell < (row + 1) * columns_; ++cell) cells_[static_cast<std::size_t>(cell)] = " ";
      } else if (text[end] == 'J') {
        // A parameter of "2" clears the whole screen; any other clears from the cursor on. Other
        // final bytes, such as m for attributes, change nothing here.
        for (int cell = parameters == "2" ? 0 : cursor_; cell < cell_count; ++cell) {
          cells_[static_cast<std::size_t>(cell)] = " ";
        }
      }
      at = end + 1;
      continue;
    }
    if (byte < 0x20) {
      if (byte == '\r') cursor_ = row * columns_;
      // There is no scrolling: a line feed on the bottom row leaves the cursor where it is.
      if (byte == '\n' && cursor_ + columns_ < cell_count) cursor_ += columns_;
      if (byte == '\b' && cursor_ % columns_ > 0) --cursor_;
      ++at;
      continue;
    }
    const std::size_t length = Utf8Length(byte);
    // A multi-byte character cut off by the read waits for its remaining bytes.
    if (at + length > text.size()) break;
    cells_[static_cast<std::size_t>(cursor_)] = text.substr(at, length);
    // Without automatic margins the cursor stays in the last column.
    if ((cursor_ + 1) % columns_ != 0) ++cursor_;
    at += length;
  }
  // An unfinished sequence or character waits for the next read.
  pending_ = text.substr(at);
}
