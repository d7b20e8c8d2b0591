#include "frontend_choice.h"

#include <unistd.h>

#include <utility>

#include "toolkit/platform/running_program.h"
#include "toolkit/platform/translation.h"

namespace toolkit::linux_start {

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
  const std::string& variable = surroundings.setting_variable;
  if (!surroundings.with_qt) {
    // TRANSLATORS: %1$s is the name of the variable that forces a front end.
    return Refuse(Fill(Tr("%1$s=qt, but this program was built without the Qt front end; use %1$s=tty or leave it "
                          "unset"),
                       {variable}));
  }
  if (ChosenPlatformNeedsNoDisplay(surroundings.qt_platform)) return Use(FrontEnd::Qt);
  const DisplayProbe display = surroundings.probe_display();
  if (display.Reachable()) return UseQtOn(display);
  // TRANSLATORS: %1$s is the name of the variable that forces a front end,
  // %2$s what is wrong with the display.
  return Refuse(Fill(Tr("%1$s=qt, but there is no display (%2$s); start it on a desktop, or leave %1$s unset to play "
                        "in a terminal"),
                     {variable, display.why_not}));
}

}  // namespace

Surroundings CurrentSurroundings(bool with_qt, const std::string& setting_variable, const CommandLineRequest& request) {
  const std::string setting = setting_variable.empty() ? "" : Environment(setting_variable.c_str());
  const std::string qt_platform = request.qt_platform.empty() ? Environment("QT_QPA_PLATFORM") : request.qt_platform;
  const Displays displays{request.x_display.empty() ? Environment("DISPLAY") : request.x_display,
                          Environment("WAYLAND_DISPLAY"), Environment("XDG_SESSION_TYPE"), qt_platform};
  return {with_qt,         setting, qt_platform, MissingTerminal(), [displays] { return ProbeDisplay(displays); },
          setting_variable};
}

FrontEndChoice ChooseFrontEnd(const Surroundings& surroundings) {
  const std::string& setting = surroundings.setting;
  const std::string& variable = surroundings.setting_variable;
  const std::string& missing_terminal = surroundings.missing_terminal;
  if (setting == "qt") return ChooseForcedQt(surroundings);
  if (setting == "tty") {
    if (missing_terminal.empty()) return Use(FrontEnd::Terminal);
    // TRANSLATORS: the name of the variable that forces a front end, then
    // why there is no terminal.
    return Refuse(Fill(Tr("%s=tty needs a terminal, but %s"), {variable, missing_terminal}));
  }
  if (!setting.empty()) {
    // TRANSLATORS: the name of the variable that forces a front end, then
    // its value.
    return Refuse(Fill(Tr("%s is '%s'; set it to 'qt' or 'tty', or leave it unset"), {variable, setting}));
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
  return Refuse(
      Fill(Tr("%s and no terminal (%s); start it in a terminal or on a desktop"), {no_display, missing_terminal}));
}

}  // namespace toolkit::linux_start
