// The second program on the toolkit: its windows, read from its own
// descriptions, play through to the notice on the in-memory widget set, and
// the built Linux program names itself as its own build says.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "child_process.h"
#include "greeting.h"
#include "headless_widgetset.h"
#include "toolkit/platform/application.h"

namespace {

TEST(GreetingProgram, PlaysThroughBothWindowsToTheNotice) {
  auto widget_set = std::make_unique<toolkit::headless::HeadlessWidgetSet>();
  toolkit::headless::HeadlessWidgetSet& player = *widget_set;
  toolkit::ResetApplication(std::move(widget_set));
  player.Click("GreetingWindow", "NextButton")
      .Then([] {
        EXPECT_FALSE(greeting::GreetingWindow->Visible());
        EXPECT_TRUE(greeting::FarewellWindow->Visible());
      })
      .Click("FarewellWindow", "ByeButton")
      .Dismiss();
  greeting::Run();
  ASSERT_EQ(player.Notices().size(), 1U);
  EXPECT_EQ(player.Notices().front().text, "Auf Wiedersehen");
  EXPECT_TRUE(toolkit::Application->Terminated());
  EXPECT_EQ(greeting::FarewellWindow->Caption(),
            "Tsch\xC3\xBC"
            "ss");
  toolkit::ResetApplication(nullptr);
}

TEST(GreetingProgram, NamesItselfAsItsBuildSays) {
  const Finished version = RunToEnd({GREETING_PROGRAM, "--version"}, {});
  EXPECT_EQ(version.exit_status, 0);
  EXPECT_EQ(version.out.rfind("greeting (Gru\xC3\x9F) 0.1\nCopyright (C) 2026 The Greeting authors\n", 0), 0U)
      << version.out;
  const Finished help = RunToEnd({GREETING_PROGRAM, "--help"}, {});
  EXPECT_EQ(help.out.rfind("Usage: greeting [OPTION]... [QT-OPTION]...\nSays hello in one window and goodbye in "
                           "another.\n",
                           0),
            0U)
      << help.out;
  EXPECT_EQ(help.out.find("project1"), std::string::npos) << help.out;
}

// The variable that forces a front end is the program's own: the quiz's
// means nothing to another program. Without a display or a terminal, a
// setting that is read is refused by name; one that is not leaves the
// program to find neither.
TEST(GreetingProgram, IsForcedByItsOwnVariableOnly) {
  const Finished own = RunToEnd({GREETING_PROGRAM}, {"GREETING_FRONTEND=curses"});
  EXPECT_EQ(own.exit_status, 1);
  EXPECT_EQ(own.err, "greeting: error: GREETING_FRONTEND is 'curses'; set it to 'qt' or 'tty', or leave it unset\n");
  const Finished quizs = RunToEnd({GREETING_PROGRAM}, {"QUIZ_FRONTEND=curses"});
  EXPECT_EQ(quizs.exit_status, 1);
  EXPECT_EQ(quizs.err.rfind("greeting: error: no display (DISPLAY and WAYLAND_DISPLAY are not set) and no terminal", 0),
            0U)
      << quizs.err;
  const Finished help = RunToEnd({GREETING_PROGRAM, "--help"}, {});
  EXPECT_NE(help.out.find("\n  GREETING_FRONTEND\n"), std::string::npos) << help.out;
  EXPECT_EQ(help.out.find("QUIZ_FRONTEND"), std::string::npos) << help.out;
}

}  // namespace
