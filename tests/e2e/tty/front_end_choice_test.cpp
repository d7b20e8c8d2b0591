// Which front end the program starts with, seen from outside: where no display
// answers (none set, one that refuses the program, hangs up, never answers or
// is something else) it plays in the terminal; QUIZ_FRONTEND=tty insists on
// the terminal; with neither a display nor a terminal it says in one line
// what is missing and ends with the status 1.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "child_process.h"
#include "fake_display.h"
#include "tmux_terminal.h"
#include "x_server_with_cookie.h"

namespace {

std::vector<std::string> BareEnvironment(const std::vector<std::string>& extra) {
  std::vector<std::string> environment{"PATH=/usr/bin:/bin", "LANG=C.UTF-8", "TERM=xterm"};
  environment.insert(environment.end(), extra.begin(), extra.end());
  return environment;
}

// What a broken display needs while the program runs.
struct BrokenDisplaySetUp {
  std::unique_ptr<FakeDisplay> fake;
  std::unique_ptr<XServerWithCookie> x_server;
};

struct NoTerminalCase {
  std::string name;
  std::vector<std::string> environment;
  std::string expected_message;
  friend void PrintTo(const NoTerminalCase& given, std::ostream* out) { *out << given.name; }
};

class WithoutATerminal : public ::testing::TestWithParam<NoTerminalCase> {};

TEST_P(WithoutATerminal, ExitsWithAOneLineMessage) {
  const Finished finished = RunToEnd({QUIZ_PROGRAM}, BareEnvironment(GetParam().environment));
  EXPECT_EQ(finished.exit_status, 1) << finished.err;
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
                       "project1: error: no display (DISPLAY and WAYLAND_DISPLAY are not set) and no terminal "
                       "(neither standard input nor standard output is a terminal)"},
        NoTerminalCase{"DisplayNotThere",
                       {"DISPLAY=127.0.0.1:1", "WAYLAND_DISPLAY=/nonexistent/wayland-0"},
                       "project1: error: no display (the X display '127.0.0.1:1' could not be reached, or closed the "
                       "connection at once; the Wayland display '/nonexistent/wayland-0' could not be reached) and no "
                       "terminal"},
        NoTerminalCase{"TerminalForced", {"QUIZ_FRONTEND=tty"}, "project1: error: QUIZ_FRONTEND=tty needs a terminal"},
        NoTerminalCase{"UnknownSetting", {"QUIZ_FRONTEND=curses"}, "project1: error: QUIZ_FRONTEND is 'curses'"},
        NoTerminalCase{"QtForcedWithoutADisplay",
                       {"QUIZ_FRONTEND=qt", "DISPLAY=unix:5999"},
                       "project1: error: QUIZ_FRONTEND=qt, but there is no display (the X display 'unix:5999' could "
                       "not be reached, or closed the connection at once); start it on a desktop, or leave "
                       "QUIZ_FRONTEND unset to play in a terminal"},
        NoTerminalCase{"QtPlatformUnknown",
                       {"QUIZ_FRONTEND=qt", "QT_QPA_PLATFORM=no-such-platform"},
                       "project1: error: Qt cannot start its platform 'no-such-platform' (Could not find the Qt "
                       "platform plugin \"no-such-platform\" in \"\"); the platforms at hand are "}),
    [](const auto& info) { return info.param.name; });

// The program's name in the error line is its file's name, which anyone can
// choose: an escape sequence in it must not reach the player's terminal.
TEST(FatalErrorLine, ShowsControlCharactersInTheProgramsNameAsQuestionMarks) {
  const std::filesystem::path copy =
      std::filesystem::path(QUIZ_TEST_WORK_DIR) / ("Quizü\x1b[31m\t\x9b" + std::to_string(getpid()));
  std::filesystem::copy_file(QUIZ_PROGRAM, copy, std::filesystem::copy_options::overwrite_existing);
  const Finished finished = RunToEnd({copy.string()}, BareEnvironment({}));
  std::filesystem::remove(copy);
  EXPECT_EQ(finished.exit_status, 1) << finished.err;
  EXPECT_EQ(finished.err.find("Quizü?[31m??" + std::to_string(getpid()) + ": error: no display"), 0u) << finished.err;
}

// Displays that are no display: each time the program plays in the terminal
// where it has one, and otherwise says in one line which display failed how.
struct BrokenDisplay {
  std::string name;
  // Sets up the broken display and returns the environment that points at it.
  std::function<std::vector<std::string>(BrokenDisplaySetUp&)> set_up;
  std::string expected_problem;  // after "no display (", up to the display's name
  friend void PrintTo(const BrokenDisplay& given, std::ostream* out) { *out << given.name; }
};

// A fake X server on a display number of its own.
std::function<std::vector<std::string>(BrokenDisplaySetUp&)> FakeXDisplay(FakeBehaviour behaviour) {
  return [behaviour](BrokenDisplaySetUp& broken) -> std::vector<std::string> {
    broken.fake = std::make_unique<FakeDisplay>(behaviour);
    if (!broken.fake->Listening()) return {};
    return {"DISPLAY=" + broken.fake->XDisplayName()};
  };
}

class WithABrokenDisplay : public ::testing::TestWithParam<BrokenDisplay> {};

TEST_P(WithABrokenDisplay, TheTerminalQuizComesUp) {
  BrokenDisplaySetUp broken;
  const std::vector<std::string> environment = GetParam().set_up(broken);
  ASSERT_FALSE(environment.empty()) << "the broken display could not be set up";
  TmuxTerminal terminal(environment);
  std::string screen;
  EXPECT_TRUE(terminal.WaitFor("┌─ Form1 ─", &screen)) << screen;
}

TEST_P(WithABrokenDisplay, WithoutATerminalItSaysWhichDisplayFailedHow) {
  BrokenDisplaySetUp broken;
  const std::vector<std::string> environment = GetParam().set_up(broken);
  ASSERT_FALSE(environment.empty()) << "the broken display could not be set up";
  const Finished finished = RunToEnd({QUIZ_PROGRAM}, BareEnvironment(environment));
  EXPECT_EQ(finished.exit_status, 1) << finished.err;
  EXPECT_EQ(finished.err.find("project1: error: no display (" + GetParam().expected_problem), 0u) << finished.err;
  EXPECT_NE(finished.err.find(") and no terminal ("), std::string::npos) << finished.err;
  ASSERT_FALSE(finished.err.empty());
  EXPECT_EQ(finished.err.find('\n'), finished.err.size() - 1) << "not one line: " << finished.err;
}

INSTANTIATE_TEST_SUITE_P(
    Displays, WithABrokenDisplay,
    ::testing::Values(BrokenDisplay{"XServerWantsACookieNotGiven",
                                    [](BrokenDisplaySetUp& broken) -> std::vector<std::string> {
                                      broken.x_server = std::make_unique<XServerWithCookie>(QUIZ_TEST_WORK_DIR);
                                      if (!broken.x_server->Ready()) return {};
                                      return {"DISPLAY=" + broken.x_server->DisplayName(), "XAUTHORITY=/nonexistent"};
                                    },
                                    "the X display ':"},
                      BrokenDisplay{"XServerHangsUp", FakeXDisplay(FakeBehaviour::HangUp), "the X display ':"},
                      BrokenDisplay{"XServerNeverAnswers", FakeXDisplay(FakeBehaviour::Silent), "the X display ':"},
                      BrokenDisplay{"WaylandSocketOfSomethingElse",
                                    [](BrokenDisplaySetUp& broken) -> std::vector<std::string> {
                                      broken.fake = std::make_unique<FakeDisplay>(
                                          FakeBehaviour::HangUp, std::string(QUIZ_TEST_WORK_DIR) + "/bogus-wayland-" +
                                                                     std::to_string(getpid()));
                                      if (!broken.fake->Listening()) return {};
                                      return {"WAYLAND_DISPLAY=" + broken.fake->Path()};
                                    },
                                    "the Wayland display '"}),
    [](const auto& info) { return info.param.name; });

TEST(FrontEndChoice, TheSettingForcesTheTerminalWhereADisplayAnswers) {
  XServerWithCookie display(QUIZ_TEST_WORK_DIR);
  ASSERT_TRUE(display.Ready());
  TmuxTerminal terminal(
      {"DISPLAY=" + display.DisplayName(), "XAUTHORITY=" + display.CookieFile(), "QUIZ_FRONTEND=tty"});
  std::string screen;
  EXPECT_TRUE(terminal.WaitFor("┌─ Form1 ─", &screen)) << screen;
}

}  // namespace
