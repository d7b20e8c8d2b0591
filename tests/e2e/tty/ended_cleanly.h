// The check after the program in a TmuxTerminal has ended.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tmux_terminal.h"

// The program has ended with `status`, and the terminal is as usable as
// before it started: same settings, normal screen, cursor on, no mouse reports.
inline void ExpectEndedCleanly(const TmuxTerminal& terminal, int status) {
  std::string screen;
  ASSERT_TRUE(terminal.WaitFor("terminal settings ", &screen)) << "the program did not end\n" << screen;
  EXPECT_NE(screen.find("quiz ended with status " + std::to_string(status)), std::string::npos) << screen;
  EXPECT_NE(screen.find("terminal settings restored"), std::string::npos) << screen;
  EXPECT_EQ(terminal.Query("#{alternate_on} #{cursor_flag} #{mouse_any_flag}"), "0 1 0")
      << "alternate screen, cursor visible, mouse reporting";
}
