// The start names the program's own variable, as the program's build gives
// it, and no other: in the help's table of variables (in its column, or
// under a name too long for it) and in what the choice of front end says.
#include <gtest/gtest.h>

#include <string>

#include "command_line.h"
#include "frontend_choice.h"

namespace {

using toolkit::linux_start::ProgramFacts;

ProgramFacts ProgramWithVariable(const std::string& variable) {
  return {"greeting", "Gruß", "0.1", "2026 The Greeting authors", "Says hello.", "", variable};
}

std::string EnvironmentTable(const ProgramFacts& program) {
  const std::string help = toolkit::linux_start::HelpText(program);
  const std::size_t start = help.find("Environment:\n");
  const std::size_t end = help.find("  DISPLAY ", start);
  return start == std::string::npos || end == std::string::npos ? help : help.substr(start, end - start);
}

TEST(HelpOfTheProgramsVariable, StandsInTheTableUnderItsOwnName) {
  EXPECT_EQ(EnvironmentTable(ProgramWithVariable("GREETING_UI")),
            "Environment:\n  GREETING_UI      'qt' or 'tty' forces the desktop or the terminal\n");
  EXPECT_EQ(EnvironmentTable(ProgramWithVariable("GREETING_FRONTEND")),
            "Environment:\n  GREETING_FRONTEND\n                   'qt' or 'tty' forces the desktop or the terminal\n");
  EXPECT_EQ(EnvironmentTable(ProgramWithVariable("")), "Environment:\n");
}

TEST(ChoiceOfTheFrontEnd, NamesTheProgramsVariable) {
  toolkit::linux_start::Surroundings surroundings{
      false, "curses", "", "", [] {
                                                    return toolkit::linux_start::DisplayProbe{}; }, "GREETING_UI"};
  EXPECT_EQ(toolkit::linux_start::ChooseFrontEnd(surroundings).problem,
            "GREETING_UI is 'curses'; set it to 'qt' or 'tty', or leave it unset");
  surroundings.setting = "qt";
  EXPECT_EQ(toolkit::linux_start::ChooseFrontEnd(surroundings).problem,
            "GREETING_UI=qt, but this program was built without the Qt front end; use GREETING_UI=tty or leave it "
            "unset");
}

}  // namespace
