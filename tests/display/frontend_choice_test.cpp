// The choice of front end as a table: what QUIZ_FRONTEND says, whether the
// program carries Qt, whether it runs in a terminal, and what the display
// probe found; and whether the probe, which takes time, was asked at all.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "frontend_choice.h"

namespace {

using toolkit::linux_start::ChooseFrontEnd;
using toolkit::linux_start::DisplayProbe;
using toolkit::linux_start::FrontEnd;
using toolkit::linux_start::FrontEndChoice;
using toolkit::linux_start::Surroundings;

// kNone's text reappears in parentheses in the expected problems, so a failed probe's text is what
// the choice quotes.
const DisplayProbe kX11{true, false, ""};
const DisplayProbe kWaylandOnly{false, true, ""};
const DisplayProbe kNone{false, false, "the X display ':5' did not answer within 2 seconds"};
// An empty missing_terminal means a terminal is there; a non-empty one is quoted, e.g. "no
// terminal (standard input is not a terminal)".
const std::string kNoTerminal = "standard input is not a terminal";

// One row of the table. expected_qt_platform_or_problem holds the Qt platform when a front end is
// expected, and the problem text when none is.
struct ChoiceCase {
  std::string name;
  bool with_qt;
  std::string setting;
  std::string qt_platform;
  std::string missing_terminal;
  std::optional<DisplayProbe> display;  // nothing: the probe must not be asked
  // nullopt means the choice must fail and give a problem.
  std::optional<FrontEnd> expected;
  std::string expected_qt_platform_or_problem;
  // Failure output names the row instead of dumping its bytes.
  friend void PrintTo(const ChoiceCase& given, std::ostream* out) { *out << given.name; }
};

class FrontEndChoiceTable : public ::testing::TestWithParam<ChoiceCase> {};

// Each row builds its Surroundings with a counting probe, then checks the chosen front end, the Qt
// platform or the problem text, and how often the probe ran.
TEST_P(FrontEndChoiceTable, ChoosesOrSaysWhatIsMissing) {
  const ChoiceCase& given = GetParam();
  int probes = 0;
  const Surroundings surroundings{given.with_qt,
                                  given.setting,
                                  given.qt_platform,
                                  given.missing_terminal,
                                  [&] {
                                    // Counting instead of failing here lets a wrong probe still
                                    // return a result, so the count check below reports it.
                                    ++probes;
                                    // Rows with no display still yield kNone if probed wrongly.
                                    return given.display.value_or(kNone);
                                  },
                                  "QUIZ_FRONTEND"};
  const FrontEndChoice choice = ChooseFrontEnd(surroundings);

  // Compares the optionals, so an unexpected front end and an unexpected failure are both caught.
  EXPECT_EQ(choice.front_end, given.expected);
  if (given.expected) {
    EXPECT_EQ(choice.qt_platform, given.expected_qt_platform_or_problem);
    // A chosen front end must come with no problem text.
    EXPECT_EQ(choice.problem, "");
  } else {
    EXPECT_EQ(choice.problem, given.expected_qt_platform_or_problem);
  }
  // A row with a display requires exactly one probe; a row without one forbids probing, e.g.
  // TerminalForced and QtForcedOnAPlatformWithoutDisplay ("offscreen") never probe, while "xcb"
  // probes and fails.
  EXPECT_EQ(probes, given.display ? 1 : 0) << "how often the display was probed";
}

// The last argument names each instance after its row, so row names must stay valid test-name
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Situations, FrontEndChoiceTable,
    ::testing::Values(
        ChoiceCase{"XAnswers", true, "", "", "", kX11, FrontEnd::Qt, ""},
        ChoiceCase{"XAnswersWithoutATerminal", true, "", "", kNoTerminal, kX11, FrontEnd::Qt, ""},
        ChoiceCase{"OnlyWaylandAnswers", true, "", "", "", kWaylandOnly, FrontEnd::Qt, "wayland"},
        ChoiceCase{"NoDisplayInATerminal", true, "", "", "", kNone, FrontEnd::Terminal, ""},
        ChoiceCase{"NoDisplayNoTerminal", true, "", "", kNoTerminal, kNone, std::nullopt,
                   "no display (the X display ':5' did not answer within 2 seconds) and no terminal (standard "
                   "input is not a terminal); start it in a terminal or on a desktop"},
        ChoiceCase{"WithoutQtInATerminal", false, "", "", "", std::nullopt, FrontEnd::Terminal, ""},
        ChoiceCase{"WithoutQtADisplayButNoTerminal", false, "", "", kNoTerminal, kX11, std::nullopt,
                   "a display answers, but this program was built without the Qt front end and no terminal "
                   "(standard input is not a terminal); start it in a terminal or on a desktop"},
        ChoiceCase{"QtForcedWithADisplay", true, "qt", "", kNoTerminal, kX11, FrontEnd::Qt, ""},
        ChoiceCase{"QtForcedOnWaylandOnly", true, "qt", "", "", kWaylandOnly, FrontEnd::Qt, "wayland"},
        ChoiceCase{"QtForcedWithoutADisplay", true, "qt", "", "", kNone, std::nullopt,
                   "QUIZ_FRONTEND=qt, but there is no display (the X display ':5' did not answer within 2 "
                   "seconds); start it on a desktop, or leave QUIZ_FRONTEND unset to play in a terminal"},
        ChoiceCase{"QtForcedOnXcbWithoutADisplay", true, "qt", "xcb", "", kNone, std::nullopt,
                   "QUIZ_FRONTEND=qt, but there is no display (the X display ':5' did not answer within 2 "
                   "seconds); start it on a desktop, or leave QUIZ_FRONTEND unset to play in a terminal"},
        ChoiceCase{"QtForcedOnAPlatformWithoutDisplay", true, "qt", "offscreen", "", std::nullopt, FrontEnd::Qt, ""},
        ChoiceCase{"QtForcedButNotBuiltIn", false, "qt", "", "", std::nullopt, std::nullopt,
                   "QUIZ_FRONTEND=qt, but this program was built without the Qt front end; use QUIZ_FRONTEND=tty "
                   "or leave it unset"},
        ChoiceCase{"TerminalForced", true, "tty", "", "", std::nullopt, FrontEnd::Terminal, ""},
        ChoiceCase{"TerminalForcedWithoutOne", true, "tty", "", kNoTerminal, std::nullopt, std::nullopt,
                   "QUIZ_FRONTEND=tty needs a terminal, but standard input is not a terminal"},
        ChoiceCase{"UnknownSetting", true, "curses", "", "", std::nullopt, std::nullopt,
                   "QUIZ_FRONTEND is 'curses'; set it to 'qt' or 'tty', or leave it unset"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
