// The Linux program's choice of front end.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "frontend_choice.h"
#include "running_program.h"
#include "tty_widgetset.h"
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
  const desktop::FrontEndChoice choice = desktop::ChooseFrontEnd(kWithQt);
  if (!choice.front_end) {
    // Nothing has been shown yet and no window exists: there is nothing to
    // tear down, only the player to tell.
    std::fprintf(stderr, "%s: cannot start: %s\n", ProgramName().c_str(), choice.problem.c_str());
    std::exit(EXIT_FAILURE);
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
