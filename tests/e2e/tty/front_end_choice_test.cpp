// Which front end the program starts with, seen from outside: where no display
// answers it plays in the terminal; QUIZ_FRONTEND=tty insists on the terminal;
// with neither a display nor a terminal it says what is missing and fails.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "child_process.h"
#include "tmux_terminal.h"

namespace {

// A TCP port on this machine that takes connections as long as it lives; as
// X display "127.0.0.1:N" it is a display that answers.
class ListeningPort {
 public:
  ListeningPort() {
    socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(socket_, 4) != 0 ||
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      ADD_FAILURE() << "cannot listen on a local port";
    }
    port_ = ntohs(address.sin_port);
  }
  ~ListeningPort() { Close(); }
  ListeningPort(const ListeningPort&) = delete;
  ListeningPort& operator=(const ListeningPort&) = delete;

  void Close() {
    if (socket_ >= 0) close(socket_);
    socket_ = -1;
  }
  // The X display whose TCP port (6000 + N) this is.
  std::string AsDisplay() const { return "127.0.0.1:" + std::to_string(port_ - 6000); }

 private:
  int socket_ = -1;
  int port_ = 0;
};

std::vector<std::string> BareEnvironment(const std::vector<std::string>& extra) {
  std::vector<std::string> environment{"PATH=/usr/bin:/bin", "LANG=C.UTF-8", "TERM=xterm"};
  environment.insert(environment.end(), extra.begin(), extra.end());
  return environment;
}

struct NoTerminalCase {
  std::string name;
  std::vector<std::string> environment;
  std::string expected_message;
  friend void PrintTo(const NoTerminalCase& given, std::ostream* out) { *out << given.name; }
};

class WithoutATerminal : public ::testing::TestWithParam<NoTerminalCase> {};

TEST_P(WithoutATerminal, ExitsWithAOneLineMessage) {
  const Finished finished = RunToEnd({QUIZ_PROGRAM}, BareEnvironment(GetParam().environment));
  EXPECT_NE(finished.exit_status, 0);
  EXPECT_NE(finished.exit_status, -1) << "it crashed instead of exiting";
  EXPECT_TRUE(finished.out.empty()) << finished.out;
  EXPECT_EQ(finished.err.find(GetParam().expected_message), 0u) << finished.err;
  ASSERT_FALSE(finished.err.empty());
  EXPECT_EQ(finished.err.find('\n'), finished.err.size() - 1) << "not one line: " << finished.err;
}

INSTANTIATE_TEST_SUITE_P(
    Missing, WithoutATerminal,
    ::testing::Values(
        NoTerminalCase{"NoDisplaySet",
                       {},
                       "project1: cannot start: no display (DISPLAY and WAYLAND_DISPLAY are not set) and no terminal "
                       "(neither standard input nor standard output is a terminal)"},
        NoTerminalCase{"DisplayNotAnswering",
                       {"DISPLAY=127.0.0.1:1", "WAYLAND_DISPLAY=/nonexistent/wayland-0"},
                       "project1: cannot start: no display (cannot connect to the X display '127.0.0.1:1' or the "
                       "Wayland display '/nonexistent/wayland-0') and no terminal"},
        NoTerminalCase{"TerminalForced", {"QUIZ_FRONTEND=tty"}, "project1: cannot start: QUIZ_FRONTEND=tty needs a terminal"},
        NoTerminalCase{"UnknownSetting", {"QUIZ_FRONTEND=curses"}, "project1: cannot start: QUIZ_FRONTEND is 'curses'"}),
    [](const auto& info) { return info.param.name; });

TEST(FrontEndChoice, ADisplayThatDoesNotAnswerLeavesTheTerminal) {
  ListeningPort closed_port;
  closed_port.Close();
  TmuxTerminal terminal({"DISPLAY=" + closed_port.AsDisplay()});
  std::string screen;
  EXPECT_TRUE(terminal.WaitFor("┌─ Form1 ─", &screen)) << screen;
}

TEST(FrontEndChoice, TheSettingForcesTheTerminalWhereADisplayAnswers) {
  ListeningPort display;
  TmuxTerminal terminal({"DISPLAY=" + display.AsDisplay(), "QUIZ_FRONTEND=tty"});
  std::string screen;
  EXPECT_TRUE(terminal.WaitFor("┌─ Form1 ─", &screen)) << screen;
}

}  // namespace
