// The Linux program's start, in three steps: it reads the command line
// (answering --help and --version, which need no display), decides on the
// front end from the surroundings and what it read, and makes that front
// end's widget set.
#include <cstdlib>
#include <string>
#include <vector>

#include "command_line.h"
#include "frontend_choice.h"
#include "message_catalogue.h"
#include "program_facts.h"
#include "toolkit/platform/program_end.h"
#include "toolkit/platform/running_program.h"
#include "toolkit/platform/widgetset.h"
#include "tty_widgetset.h"
#ifdef TOOLKIT_WITH_QT
#include "qt_widgetset.h"
#endif

namespace toolkit {

namespace {

#ifdef TOOLKIT_WITH_QT
constexpr bool kWithQt = true;
#else
constexpr bool kWithQt = false;
#endif

// Ends the program here when the command line asks for something other than
// playing: nothing has been shown yet and no window exists.
void AnswerWithoutPlaying(const linux_start::CommandLineRequest& request) {
  const linux_start::ProgramFacts& program = linux_start::ThisProgram();
  switch (request.kind) {
    case linux_start::CommandLineRequest::Kind::Help:
      EndWithAnswer(linux_start::HelpText(program));
    case linux_start::CommandLineRequest::Kind::Version:
      EndWithAnswer(linux_start::VersionText(program));
    case linux_start::CommandLineRequest::Kind::UnknownOption:
      EndOnError(linux_start::UnknownOptionProblem(program, request.unknown_option), linux_start::kUsageErrorStatus);
    case linux_start::CommandLineRequest::Kind::Play:
      return;
  }
}

#ifdef TOOLKIT_WITH_QT
// Qt is told which platform and which display to use: the ones the probe
// found answering, so that it connects to no other (Qt left to itself may
// prefer Wayland where X answered, or read another display's name). A
// platform the player chose stays chosen.
//
// Qt's -platform and -display win over QT_QPA_PLATFORM and DISPLAY; the
// variables are made to say the same first, so that Qt's start-up report
// (qt_display_guard.cpp), which reads them, names what Qt uses.
std::vector<std::string> PrepareQt(const linux_start::FrontEndChoice& choice,
                                   const linux_start::CommandLineRequest& request) {
  if (!request.qt_platform.empty()) setenv("QT_QPA_PLATFORM", request.qt_platform.c_str(), 1);
  if (!request.x_display.empty()) setenv("DISPLAY", request.x_display.c_str(), 1);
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

std::unique_ptr<WidgetSet> Make(const linux_start::FrontEndChoice& choice,
                                const linux_start::CommandLineRequest& request) {
#ifdef TOOLKIT_WITH_QT
  if (*choice.front_end == linux_start::FrontEnd::Qt) {
    return qt::CreateWidgetSet(PrepareQt(choice, request), linux_start::ThisProgram().desktop_id);
  }
#else
  static_cast<void>(request);
#endif
  return tty::CreateWidgetSet();
}

}  // namespace

std::unique_ptr<WidgetSet> StartPlatform(const std::vector<std::string>& arguments) {
  // Every line the start writes names the program, so it is known first.
  SetRunningProgram(RunningProgramPath());
  linux_start::UseGettextCatalogue(linux_start::ThisProgram().name);

  const linux_start::CommandLineRequest request = linux_start::ReadCommandLine(arguments);
  AnswerWithoutPlaying(request);

  const linux_start::FrontEndChoice choice = linux_start::ChooseFrontEnd(
      linux_start::CurrentSurroundings(kWithQt, linux_start::ThisProgram().front_end_variable, request));
  if (!choice.front_end) EndOnError(choice.problem);

  return Make(choice, request);
}

}  // namespace toolkit
