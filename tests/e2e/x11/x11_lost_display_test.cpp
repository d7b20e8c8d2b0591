// The program loses its X connection: its client is killed (xkill, xdotool
// windowkill, a window manager's force-quit, a dropped ssh -X) or the server
// dies, with a question on screen or a notice open. It says so in one line
// and ends with the status 1: no crash, no abort, no sanitizer report.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "x_session.h"

namespace {

enum class Loss { ClientKilled, ServerKilled };
enum class When { Question, Notice };

struct LostDisplay {
  std::string name;
  Loss loss;
  When when;
  friend void PrintTo(const LostDisplay& given, std::ostream* out) { *out << given.name; }
};

class LosingTheDisplay : public ::testing::TestWithParam<LostDisplay> {};

TEST_P(LosingTheDisplay, EndsWithOneLineAndStatusOne) {
  const LostDisplay& given = GetParam();
  x11_e2e::XSession session;
  ASSERT_TRUE(session.Ready()) << "could not start Xvfb";
  session.StartProgram(QUIZ_PROGRAM);
  const auto form1 = session.WaitForWindow("Form1", 30);
  ASSERT_TRUE(form1.has_value()) << "Form1 never appeared\n" << session.ProgramErrors();
  if (given.when == When::Notice) {
    const x11_e2e::Geometry window = session.ClientGeometry(*form1);
    // Button1 sits at 453,321 (105 x 39) in the client area.
    session.ClickAt(window.x + 453 + 52, window.y + 321 + 19);
    ASSERT_TRUE(session.WaitForWindow("project1", 10).has_value()) << "the notice never opened";
  }

  if (given.loss == Loss::ClientKilled) {
    session.KillClientOf(*form1);
  } else {
    session.KillServer();
  }

  const auto status = session.WaitForExit(20);
  ASSERT_TRUE(status.has_value()) << "the program went on without its display";
  const std::string errors = session.ProgramErrors();
  EXPECT_EQ(*status, 1) << errors;
  EXPECT_EQ(errors, "project1: error: lost the connection to the X display '" + session.DisplayName() +
                        "' (the display server ended, or closed the program's connection); start the program again\n");
}

INSTANTIATE_TEST_SUITE_P(
    Losses, LosingTheDisplay,
    ::testing::Values(LostDisplay{"ClientKilledDuringAQuestion", Loss::ClientKilled, When::Question},
                      LostDisplay{"ClientKilledDuringANotice", Loss::ClientKilled, When::Notice},
                      LostDisplay{"ServerKilledDuringAQuestion", Loss::ServerKilled, When::Question},
                      LostDisplay{"ServerKilledDuringANotice", Loss::ServerKilled, When::Notice}),
    [](const auto& info) { return info.param.name; });

}  // namespace
