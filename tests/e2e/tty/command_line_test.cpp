// The Linux program's command line, seen from outside, as a table: --help and
// --version answer on standard output with the status 0 before any display
// is tried; an unknown option is one line on standard error naming it, with
// the status 2; Qt's one-dash options reach both Qt and the choice of front
// end. Each run has neither a display nor a terminal, so a case that
// wrongly went on to play ends with the "no display" error instead.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "child_process.h"

namespace {

// Cases expect this error when the options were accepted and the run went on to choose a display.
// No DISPLAY is set and standard input is /dev/null, so that choice fails this way.
const std::string kNoDisplay = "project1: error: no display (DISPLAY and WAYLAND_DISPLAY are not set)";

// One row of the table, filled in field order; output_file may be left out.
struct CommandLineCase {
  std::string name;
  std::vector<std::string> arguments;
  std::vector<std::string> environment;
  // The cases expect 0 for help and version, 2 for an unknown option and 1 for a failure at start.
  int expected_status;
  // Standard output starts with this, and holds each of `out_holds`.
  std::string out_starts;
  // Each of these must appear somewhere in standard output, not only at its start.
  std::vector<std::string> out_holds;
  // Standard error starts with this (empty: standard error stays empty).
  std::string err_starts;
  std::string output_file = {};  // where standard output goes, if not to the test
  // gtest prints a failing parameter with this, so a failure shows the case's name rather than the
  // struct's bytes.
  friend void PrintTo(const CommandLineCase& given, std::ostream* out) { *out << given.name; }
};

// The leading newline and trailing text make each part match only at the start of a line. With "\n
// DISPLAY " as an example, the name cannot be found inside "WAYLAND_DISPLAY".
const std::vector<std::string> kHelpHolds{"\n  --help     display this help and exit\n",
                                          "\n  --version  output version information and exit\n",
                                          "Qt's own",
                                          "\n  QUIZ_FRONTEND ",
                                          "\n  DISPLAY ",
                                          "\n  WAYLAND_DISPLAY ",
                                          "\n  QT_QPA_PLATFORM ",
                                          "\n  TERM ",
                                          "Exit status:"};
const std::string kHelpStarts = "Usage: project1 [OPTION]... [QT-OPTION]...\n";
// QUIZ_VERSION must be a string literal, since it is joined to its neighbours by literal
// concatenation.
const std::string kVersionStarts = "project1 (Quiz) " QUIZ_VERSION "\nCopyright (C) 2026 The Quiz authors\n";
const std::vector<std::string> kVersionHolds{"\nLicense MIT <https://spdx.org/licenses/MIT.html>\n"};

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, AnswersWithOutputAndStatus) {
  const CommandLineCase& given = GetParam();
  // The program path goes first as argv[0], and the case's arguments follow it.
  std::vector<std::string> arguments{QUIZ_PROGRAM};
  arguments.insert(arguments.end(), given.arguments.begin(), given.arguments.end());
  // Only these variables and the case's own reach the program.
  std::vector<std::string> environment{"PATH=/usr/bin:/bin", "LANG=C.UTF-8", "TERM=xterm"};
  environment.insert(environment.end(), given.environment.begin(), given.environment.end());

  const Finished finished = RunToEnd(arguments, environment, given.output_file);

  EXPECT_EQ(finished.exit_status, given.expected_status) << finished.err;
  // With an empty out_starts, both sides are empty and this passes; the next check then requires
  // that no output was written at all.
  EXPECT_EQ(finished.out.substr(0, given.out_starts.size()), given.out_starts) << finished.out;
  if (given.out_starts.empty()) {
    EXPECT_EQ(finished.out, "");
  }
  for (const std::string& part : given.out_holds) {
    EXPECT_NE(finished.out.find(part), std::string::npos) << "missing '" << part << "' in:\n" << finished.out;
  }
  if (given.err_starts.empty()) {
    EXPECT_EQ(finished.err, "");
  } else {
    EXPECT_EQ(finished.err.substr(0, given.err_starts.size()), given.err_starts) << finished.err;
    // The first newline must also be the last character, so the error is exactly one line ending
    // in a newline.
    EXPECT_EQ(finished.err.find('\n'), finished.err.size() - 1) << "not one line: " << finished.err;
  }
}

// The last argument names each instance after its case, for example
// Options/CommandLine.AnswersWithOutputAndStatus/Help. In HelpThatCannotBeWritten, writes to
// /dev/full fail, so help must turn into an error with status 1.
INSTANTIATE_TEST_SUITE_P(
    Options, CommandLine,
    ::testing::Values(
        CommandLineCase{"Help", {"--help"}, {}, 0, kHelpStarts, kHelpHolds, ""},
        CommandLineCase{"HelpDecidesWhenItComesFirst", {"--help", "--no-such-option"}, {}, 0, kHelpStarts, {}, ""},
        CommandLineCase{"HelpBetweenQtOptions", {"-style", "fusion", "--help", "-reverse"}, {}, 0, kHelpStarts, {}, ""},
        CommandLineCase{"Version", {"--version"}, {}, 0, kVersionStarts, kVersionHolds, ""},
        CommandLineCase{
            "VersionWhateverQuizFrontendSays", {"--version"}, {"QUIZ_FRONTEND=curses"}, 0, kVersionStarts, {}, ""},
        CommandLineCase{"UnknownOption",
                        {"--no-such-option"},
                        {},
                        2,
                        "",
                        {},
                        "project1: error: unknown option '--no-such-option'; 'project1 --help' lists the options\n"},
        CommandLineCase{"UnknownOptionBeforeHelp",
                        {"--frontend=qt", "--help"},
                        {},
                        2,
                        "",
                        {},
                        "project1: error: unknown option '--frontend=qt'; 'project1 --help' lists the options\n"},
        CommandLineCase{"QtOptionWithTwoDashes",
                        {"--platform", "offscreen"},
                        {},
                        2,
                        "",
                        {},
                        "project1: error: unknown option '--platform';"},
        CommandLineCase{"AfterTwoDashesNothingIsTheProgramsOwn", {"--", "--help"}, {}, 1, "", {}, kNoDisplay},
        CommandLineCase{"QtOptionsAndOtherWordsAreNoError", {"-style", "fusion", "words"}, {}, 1, "", {}, kNoDisplay},
        CommandLineCase{"QtOptionsReachTheChoiceAndQt",
                        {"-platform", "no-such-platform", "-platformpluginpath", "/nonexistent/plugins"},
                        {"QUIZ_FRONTEND=qt"},
                        1,
                        "",
                        {},
                        "project1: error: Qt cannot start its platform 'no-such-platform' (Could not find the Qt "
                        "platform plugin \"no-such-platform\" in \"/nonexistent/plugins\")"},
        CommandLineCase{"QtPlatformOptionWinsOverTheVariable",
                        {"-platform", "no-such-platform"},
                        {"QUIZ_FRONTEND=qt", "QT_QPA_PLATFORM=offscreen"},
                        1,
                        "",
                        {},
                        "project1: error: Qt cannot start its platform 'no-such-platform'"},
        CommandLineCase{"QtDisplayOptionIsTheDisplayTried",
                        {"-display", "unix:5999"},
                        {"QUIZ_FRONTEND=qt"},
                        1,
                        "",
                        {},
                        "project1: error: QUIZ_FRONTEND=qt, but there is no display (the X display 'unix:5999' could "
                        "not be reached, or closed the connection at once)"},
        CommandLineCase{"HelpThatCannotBeWritten",
                        {"--help"},
                        {},
                        1,
                        "",
                        {},
                        "project1: error: cannot write to standard output\n",
                        "/dev/full"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
