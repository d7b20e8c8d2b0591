#include "frontend_choice.h"

#include <unistd.h>

#include <cstdlib>
#include <utility>

#include "display_probe.h"

namespace toolkit::desktop {

namespace {

constexpr const char* kSetting = "QUIZ_FRONTEND";

// Empty when the program runs in a terminal, otherwise what is not one.
std::string MissingTerminal() {
  const bool input = isatty(STDIN_FILENO) != 0;
  const bool output = isatty(STDOUT_FILENO) != 0;
  if (input && output) return "";
  if (!input && !output) return "neither standard input nor standard output is a terminal";
  return input ? "standard output is not a terminal" : "standard input is not a terminal";
}

FrontEndChoice Use(FrontEnd front_end, std::string qt_platform = "") {
  return {front_end, "", std::move(qt_platform)};
}

FrontEndChoice Refuse(std::string problem) { return {std::nullopt, std::move(problem), ""}; }

}  // namespace

FrontEndChoice ChooseFrontEnd(bool with_qt) {
  const char* value = std::getenv(kSetting);
  const std::string setting = value != nullptr ? value : "";
  const std::string missing_terminal = MissingTerminal();

  if (setting == "qt") {
    if (with_qt) return Use(FrontEnd::Qt);
    return Refuse(
        "QUIZ_FRONTEND=qt, but this program was built without the Qt front end; use QUIZ_FRONTEND=tty or leave it unset");
  }
  if (setting == "tty") {
    if (missing_terminal.empty()) return Use(FrontEnd::Terminal);
    return Refuse("QUIZ_FRONTEND=tty needs a terminal, but " + missing_terminal);
  }
  if (!setting.empty()) {
    return Refuse("QUIZ_FRONTEND is '" + setting + "'; set it to 'qt' or 'tty', or leave it unset");
  }

  const DisplayProbe display = ProbeDisplay();
  if (display.Reachable() && with_qt) return Use(FrontEnd::Qt, display.x11 ? "" : "wayland");
  if (missing_terminal.empty()) return Use(FrontEnd::Terminal);
  const std::string no_display =
      display.Reachable() ? "a display answers, but this program was built without the Qt front end"
                          : "no display (" + display.why_not + ")";
  return Refuse(no_display + " and no terminal (" + missing_terminal + "); start it in a terminal or on a desktop");
}

}  // namespace toolkit::desktop
