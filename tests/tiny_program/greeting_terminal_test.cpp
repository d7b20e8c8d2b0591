// The built greeting program played in a terminal, on a pseudo-terminal of
// the test's own, by keys alone: greeting, farewell, notice, end.
#include <gtest/gtest.h>

#include <termios.h>

#include <chrono>
#include <optional>
#include <string>

#include "greeting_facts.h"
#include "pty_terminal.h"

namespace {

using namespace greeting_facts;

bool Shows(const std::string& screen, const std::string& text) { return screen.find(text) != std::string::npos; }

TEST(GreetingInATerminal, PlaysFromTheGreetingThroughTheNoticeToTheEnd) {
  PtyTerminal terminal(GREETING_PROGRAM);
  ASSERT_TRUE(terminal.WaitForScreen(kGreeting.button)) << terminal.Screen();
  EXPECT_TRUE(Shows(terminal.Screen(), kGreeting.caption)) << terminal.Screen();

  // The window's one button has the focus: Enter presses it.
  terminal.Write("\r");
  ASSERT_TRUE(terminal.WaitForScreen(kFarewell.button)) << terminal.Screen();
  EXPECT_TRUE(Shows(terminal.Screen(), kFarewell.caption)) << terminal.Screen();
  EXPECT_FALSE(Shows(terminal.Screen(), kGreeting.button)) << "the greeting window is still shown\n"
                                                           << terminal.Screen();

  terminal.Write("\r");
  ASSERT_TRUE(terminal.WaitForScreen(kGoodbye)) << terminal.Screen();
  terminal.Write("\r");

  const std::optional<int> status = terminal.WaitForExit(std::chrono::seconds(10));
  ASSERT_TRUE(status.has_value()) << "the program did not end after the notice\n" << terminal.Screen();
  EXPECT_EQ(*status, 0);
  termios after{};
  ASSERT_EQ(tcgetattr(terminal.ProgramSide(), &after), 0);
  EXPECT_EQ(after.c_lflag, terminal.SettingsBefore().c_lflag) << "the terminal's settings were not restored";
  EXPECT_EQ(after.c_iflag, terminal.SettingsBefore().c_iflag) << "the terminal's settings were not restored";
}

}  // namespace
