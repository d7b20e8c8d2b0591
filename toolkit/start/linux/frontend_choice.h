// Which front end the Linux program starts with: Qt where a display answers,
// the terminal otherwise. QUIZ_FRONTEND=qt or QUIZ_FRONTEND=tty forces one.
#pragma once

#include <functional>
#include <optional>
#include <string>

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
  bool with_qt = false;         // this program carries the Qt front end
  std::string setting;          // QUIZ_FRONTEND
  std::string qt_platform;      // QT_QPA_PLATFORM, as the player set it
  std::string missing_terminal; // empty in a terminal, otherwise what is not one
  // Asked only when the choice depends on the display: it takes time.
  std::function<DisplayProbe()> probe_display;
};

// The surroundings of the running program.
Surroundings CurrentSurroundings(bool with_qt);

FrontEndChoice ChooseFrontEnd(const Surroundings& surroundings);

}  // namespace toolkit::linux_start
