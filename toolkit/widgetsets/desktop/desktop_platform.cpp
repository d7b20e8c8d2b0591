// The Linux program's choice of front end.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "command_line.h"
#include "frontend_choice.h"
#include "message_catalogue.h"
#include "program_facts.h"
#include "running_program.h"
#include "tty_widgetset.h"
#include "toolkit/platform/program_end.h"
#include "toolkit/platform/translation.h"
#include "toolkit/platform/widgetset.h"
#ifdef QUIZ_WITH_QT
#include "qt_widgetset.h"
#endif

namespace toolkit {

namespace {

#ifdef QUIZ_WITH_QT
constexpr bool kWithQt = true;
#else
constexpr bool kWithQt = false;
#endif

// --help and --version end here, before any display is tried. Output that
// cannot be written (a full disk, a closed pipe) is an error, as with every
// GNU program.
[[noreturn]] void Answer(const std::string& text) {
  const bool written = std::fputs(ConsoleText(text).c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
  if (!written) EndOnError(Tr("cannot write to standard output"));
  std::exit(0);
}

#ifdef QUIZ_WITH_QT
// Qt is told which platform and which display to use: the ones the probe
// found answering, so that it connects to no other (Qt left to itself may
// prefer Wayland where X answered, or read another display's name). A
// platform the player chose stays chosen.
std::vector<std::string> QtArgumentsFor(const desktop::FrontEndChoice& choice,
                                        const desktop::CommandLineRequest& request) {
  std::vector<std::string> arguments = request.qt_arguments;
  if (choice.display.empty()) return arguments;
  const bool player_chose_platform = !Environment("QT_QPA_PLATFORM").empty();
  if (choice.qt_platform == "wayland") {
    if (!player_chose_platform) setenv("QT_QPA_PLATFORM", "wayland", 1);
    setenv("WAYLAND_DISPLAY", choice.display.c_str(), 1);
    return arguments;
  }
  if (!player_chose_platform) arguments.insert(arguments.end(), {"-platform", "xcb"});
  if (request.x_display.empty()) arguments.insert(arguments.end(), {"-display", choice.display});
  return arguments;
}
#endif

}  // namespace

std::unique_ptr<WidgetSet> CreatePlatformWidgetSet(const std::vector<std::string>& arguments) {
  SetRunningProgram(RunningProgramPath());
  desktop::UseGettextCatalogue(desktop::ThisProgram().name);
  const desktop::CommandLineRequest request = desktop::ReadCommandLine(arguments);
  switch (request.kind) {
    case desktop::CommandLineRequest::Kind::Help:
      Answer(desktop::HelpText(desktop::ThisProgram()));
    case desktop::CommandLineRequest::Kind::Version:
      Answer(desktop::VersionText(desktop::ThisProgram()));
    case desktop::CommandLineRequest::Kind::UnknownOption:
      EndOnError(desktop::UnknownOptionProblem(desktop::ThisProgram(), request.unknown_option),
                 desktop::kUsageErrorStatus);
    case desktop::CommandLineRequest::Kind::Play:
      break;
  }

  // Qt's -platform and -display win over QT_QPA_PLATFORM and DISPLAY. The
  // variables are made to say the same, so that whatever reads them (the
  // choice of front end, the display probe, Qt's start-up report) sees what
  // Qt will use.
  if (!request.qt_platform.empty()) setenv("QT_QPA_PLATFORM", request.qt_platform.c_str(), 1);
  if (!request.x_display.empty()) setenv("DISPLAY", request.x_display.c_str(), 1);
  const desktop::FrontEndChoice choice = desktop::ChooseFrontEnd(desktop::CurrentSurroundings(kWithQt));
  if (!choice.front_end) {
    // Nothing has been shown yet and no window exists: there is nothing to
    // tear down, only the player to tell.
    EndOnError(choice.problem);
  }
#ifdef QUIZ_WITH_QT
  if (*choice.front_end == desktop::FrontEnd::Qt) {
    return qt::CreateWidgetSet(QtArgumentsFor(choice, request), desktop::ThisProgram().desktop_id);
  }
#endif
  return tty::CreateWidgetSet();
}

}  // namespace toolkit
