// The Linux program's choice of front end.
#include <cstdlib>
#include <filesystem>

#include "frontend_choice.h"
#include "running_program.h"
#include "tty_widgetset.h"
#include "toolkit/fatal_error.h"
#include "toolkit/widgetset.h"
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

std::string ProgramName() { return std::filesystem::path(RunningProgramPath()).stem().string(); }

}  // namespace

std::unique_ptr<WidgetSet> CreatePlatformWidgetSet() {
  const desktop::FrontEndChoice choice = desktop::ChooseFrontEnd(desktop::CurrentSurroundings(kWithQt));
  if (!choice.front_end) {
    // Nothing has been shown yet and no window exists: there is nothing to
    // tear down, only the player to tell.
    WriteFatalError(ProgramName(), choice.problem);
    std::exit(kFatalErrorStatus);
  }
#ifdef QUIZ_WITH_QT
  if (*choice.front_end == desktop::FrontEnd::Qt) {
    // A platform the player chose stays chosen.
    if (!choice.qt_platform.empty()) setenv("QT_QPA_PLATFORM", choice.qt_platform.c_str(), 0);
    return qt::CreateWidgetSet();
  }
#endif
  return tty::CreateWidgetSet();
}

}  // namespace toolkit
