#include "command_line.h"

#include <cstddef>

#include "toolkit/platform/translation.h"

namespace toolkit::linux_start {

namespace {

bool IsLongOption(const std::string& argument) { return argument.size() > 2 && argument.rfind("--", 0) == 0; }

// Qt reads its options with one dash or two; the front-end choice must see
// the platform and the display Qt will use.
void NoteQtOption(CommandLineRequest& request, const std::vector<std::string>& qt_arguments, std::size_t at) {
  if (at + 1 >= qt_arguments.size()) return;
  std::string name = qt_arguments[at];
  if (IsLongOption(name)) name.erase(0, 1);
  if (name == "-platform") request.qt_platform = qt_arguments[at + 1];
  if (name == "-display") request.x_display = qt_arguments[at + 1];
}

// The help's line for the program's own variable, in the column of the
// others; a name too long for it puts the words on the next line.
std::string ForcingVariableLine(const std::string& variable) {
  if (variable.empty()) return "";
  constexpr std::size_t kNameColumn = 15;
  const std::string words = Tr("'qt' or 'tty' forces the desktop or the terminal");
  const std::string gap = variable.size() <= kNameColumn ? std::string(kNameColumn + 2 - variable.size(), ' ')
                                                         : "\n" + std::string(kNameColumn + 4, ' ');
  return "  " + variable + gap + words + "\n";
}

CommandLineRequest Ending(CommandLineRequest::Kind kind, const std::string& unknown_option = "") {
  CommandLineRequest request;
  request.kind = kind;
  request.unknown_option = unknown_option;
  return request;
}

}  // namespace

CommandLineRequest ReadCommandLine(const std::vector<std::string>& arguments) {
  CommandLineRequest request;
  bool options_ended = false;
  for (const std::string& argument : arguments) {
    if (!options_ended && argument == "--") {
      options_ended = true;
    } else if (options_ended || !IsLongOption(argument)) {
      request.qt_arguments.push_back(argument);
    } else if (argument == "--help") {
      return Ending(CommandLineRequest::Kind::Help);
    } else if (argument == "--version") {
      return Ending(CommandLineRequest::Kind::Version);
    } else {
      return Ending(CommandLineRequest::Kind::UnknownOption, argument);
    }
  }
  for (std::size_t at = 0; at < request.qt_arguments.size(); ++at) NoteQtOption(request, request.qt_arguments, at);
  return request;
}

std::string HelpText(const ProgramFacts& program) {
  // Each paragraph is one entry of the catalogue, so that a translator sees
  // it whole (but for the line of the program's own variable, which the
  // program names); the option and variable names stay as they are.
  return Fill(Tr("Usage: %s [OPTION]... [QT-OPTION]...\n"), {program.name}) + Tr(program.summary.c_str()) + "\n\n" +
         Tr("  --help     display this help and exit\n"
            "  --version  output version information and exit\n") +
         "\n" +
         Tr("The program plays in windows on the desktop (Qt) where a display answers, and\n"
            "otherwise in the terminal it was started from. A display answers when the\n"
            "X server named by DISPLAY accepts the program, or else the Wayland\n"
            "compositor named by WAYLAND_DISPLAY answers, each within 2 seconds.\n"
            "Options that begin with one dash are Qt's own and go to Qt untouched\n"
            "(-platform NAME, -display NAME, -style NAME, ...).\n") +
         "\n" + Tr("Environment:\n") + ForcingVariableLine(program.front_end_variable) +
         Tr("  DISPLAY          the X display to try first\n"
            "  WAYLAND_DISPLAY  the Wayland display to try when X does not answer\n"
            "  QT_QPA_PLATFORM  Qt's platform plugin; one that needs no display\n"
            "                   (offscreen, vnc, ...) is started without trying one\n"
            "  TERM             the terminal's type, for the terminal front end\n"
            "  LANGUAGE, LC_ALL, LC_MESSAGES, LANG\n"
            "                   the language of the program's own messages\n") +
         "\n" +
         Tr("Exit status: 0 when the first window is closed; 1 when the program cannot\n"
            "go on (a line on standard error says why); 2 for an unknown option;\n"
            "128 plus the signal's number when a signal ends it.\n") +
         "\n" + Fill(Tr("The manual page %s(1) says more.\n"), {program.name});
}

std::string VersionText(const ProgramFacts& program) {
  return program.name + " (" + program.title + ") " + program.version + "\n" + "Copyright (C) " + program.copyright +
         "\n" + Fill(Tr("License %s <%s>\n"), {"MIT", "https://spdx.org/licenses/MIT.html"}) +
         Tr("This is free software: you are free to change and redistribute it.\n"
            "There is NO WARRANTY, to the extent permitted by law.\n");
}

std::string UnknownOptionProblem(const ProgramFacts& program, const std::string& option) {
  return Fill(Tr("unknown option '%s'; '%s --help' lists the options"), {option, program.name});
}

}  // namespace toolkit::linux_start
