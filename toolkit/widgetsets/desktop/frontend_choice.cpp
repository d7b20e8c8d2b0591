#include "frontend_choice.h"

#include <unistd.h>

#include <utility>

#include "running_program.h"
#include "toolkit/platform/translation.h"

namespace toolkit::desktop {

namespace {

// Empty when the program runs in a terminal, otherwise what is not one.
std::string MissingTerminal() {
  const bool input = isatty(STDIN_FILENO) != 0;
  const bool output = isatty(STDOUT_FILENO) != 0;
  if (input && output) return "";
  if (!input && !output) return Tr("neither standard input nor standard output is a terminal");
  return input ? Tr("standard output is not a terminal") : Tr("standard input is not a terminal");
}

FrontEndChoice Use(FrontEnd front_end) { return {front_end, "", "", ""}; }

FrontEndChoice Refuse(std::string problem) { return {std::nullopt, std::move(problem), "", ""}; }

// Qt on the display that answered: the Wayland one when it was tried first
// or X did not answer.
FrontEndChoice UseQtOn(const DisplayProbe& display) {
  return {FrontEnd::Qt, "", display.x11 ? "" : "wayland", display.display};
}

// A platform the player chose that needs no display (offscreen, vnc, ...):
// Qt alone can tell whether it starts.
bool ChosenPlatformNeedsNoDisplay(const std::string& qt_platform) {
  return !qt_platform.empty() && qt_platform.rfind("xcb", 0) != 0 && qt_platform.rfind("wayland", 0) != 0;
}

FrontEndChoice ChooseForcedQt(const Surroundings& surroundings) {
  if (!surroundings.with_qt) {
    return Refuse(
        Tr("QUIZ_FRONTEND=qt, but this program was built without the Qt front end; use QUIZ_FRONTEND=tty or leave it "
           "unset"));
  }
  if (ChosenPlatformNeedsNoDisplay(surroundings.qt_platform)) return Use(FrontEnd::Qt);
  const DisplayProbe display = surroundings.probe_display();
  if (display.Reachable()) return UseQtOn(display);
  return Refuse(Fill(Tr("QUIZ_FRONTEND=qt, but there is no display (%s); start it on a desktop, or leave "
                        "QUIZ_FRONTEND unset to play in a terminal"),
                     {display.why_not}));
}

}  // namespace

Surroundings CurrentSurroundings(bool with_qt) {
  return {with_qt, Environment("QUIZ_FRONTEND"), Environment("QT_QPA_PLATFORM"), MissingTerminal(), ProbeDisplay};
}

FrontEndChoice ChooseFrontEnd(const Surroundings& surroundings) {
  const std::string& setting = surroundings.setting;
  const std::string& missing_terminal = surroundings.missing_terminal;
  if (setting == "qt") return ChooseForcedQt(surroundings);
  if (setting == "tty") {
    if (missing_terminal.empty()) return Use(FrontEnd::Terminal);
    return Refuse(Fill(Tr("QUIZ_FRONTEND=tty needs a terminal, but %s"), {missing_terminal}));
  }
  if (!setting.empty()) {
    return Refuse(Fill(Tr("QUIZ_FRONTEND is '%s'; set it to 'qt' or 'tty', or leave it unset"), {setting}));
  }

  // Without Qt the display does not matter where there is a terminal.
  if (!surroundings.with_qt && missing_terminal.empty()) return Use(FrontEnd::Terminal);
  const DisplayProbe display = surroundings.probe_display();
  if (display.Reachable() && surroundings.with_qt) return UseQtOn(display);
  if (missing_terminal.empty()) return Use(FrontEnd::Terminal);
  const std::string no_display = display.Reachable()
                                     ? Tr("a display answers, but this program was built without the Qt front end")
                                     : Fill(Tr("no display (%s)"), {display.why_not});
  // TRANSLATORS: the first value says what is wrong with the display, the
  // second why there is no terminal.
  return Refuse(Fill(Tr("%s and no terminal (%s); start it in a terminal or on a desktop"),
                     {no_display, missing_terminal}));
}

}  // namespace toolkit::desktop
