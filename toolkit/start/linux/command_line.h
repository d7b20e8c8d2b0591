// The Linux program's command line: --help and --version, answered before a
// front end is chosen (they need no display), and Qt's own options, which
// begin with one dash and go to Qt untouched.
#pragma once

#include <string>
#include <vector>

namespace toolkit::linux_start {

// Who the program is, as --help and --version name it.
struct ProgramFacts {
  std::string name;        // the program file's name, without folders and extension
  std::string title;       // its name for people
  std::string version;     // "1.0.0"
  std::string copyright;   // the year and who holds it
  std::string summary;     // one line under the usage: what the program is
  std::string desktop_id;  // its desktop entry's name without ".desktop"
  // The environment variable whose 'qt' or 'tty' forces a front end; empty
  // where the program names none (then the surroundings alone decide).
  std::string front_end_variable = {};
};

// The exit status of a wrong command line, as GNU programs use it.
inline constexpr int kUsageErrorStatus = 2;

struct CommandLineRequest {
  enum class Kind { Play, Help, Version, UnknownOption };
  Kind kind = Kind::Play;
  std::string unknown_option;  // for UnknownOption, as it was given
  // For Play: what goes to Qt, and the platform and X display Qt's
  // -platform and -display name (empty where not given), which the choice
  // of front end has to know too.
  std::vector<std::string> qt_arguments;
  std::string qt_platform;
  std::string x_display;
};

// Reads the arguments after the program's name in order; the first of
// --help, --version or an unknown option that begins with two dashes decides.
// "--" ends the program's options: what follows goes to Qt.
CommandLineRequest ReadCommandLine(const std::vector<std::string>& arguments);

std::string HelpText(const ProgramFacts& program);
std::string VersionText(const ProgramFacts& program);
// One line, naming the option and pointing at --help.
std::string UnknownOptionProblem(const ProgramFacts& program, const std::string& option);

}  // namespace toolkit::linux_start
