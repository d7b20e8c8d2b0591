// Which front end the Linux program starts with: Qt where a display answers,
// the terminal otherwise. The program's own variable (FRONT_END_VARIABLE of
// toolkit_add_program) set to qt or tty forces one. The choice only decides:
// the start carries it out.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "command_line.h"
#include "display_probe.h"

namespace toolkit::linux_start {

enum class FrontEnd { Qt, Terminal };

struct FrontEndChoice {
  std::optional<FrontEnd> front_end;
  // When there is none: what is missing and what to do, in one line for the
  // player.
  std::string problem;
  // Qt's platform plugin, when the Wayland compositor is the display that
  // answered: Qt would otherwise try X (and end the process if it is gone).
  std::string qt_platform;
  // The display that answered the probe (an X display name or a Wayland
  // socket); empty when none was probed.
  std::string display = {};
};

// What the choice depends on.
struct Surroundings {
  bool with_qt = false;          // this program carries the Qt front end
  std::string setting;           // the value of the variable named below
  std::string qt_platform;       // Qt's platform as the player chose it (-platform, else QT_QPA_PLATFORM)
  std::string missing_terminal;  // empty in a terminal, otherwise what is not one
  // Asked only when the choice depends on the display: it takes time.
  std::function<DisplayProbe()> probe_display;
  // The program's variable that forces a front end, for the messages.
  std::string setting_variable = {};
};

// The surroundings of the running program, with what its command line says
// of Qt's platform and display.
Surroundings CurrentSurroundings(bool with_qt, const std::string& setting_variable, const CommandLineRequest& request);

FrontEndChoice ChooseFrontEnd(const Surroundings& surroundings);

}  // namespace toolkit::linux_start
