// Whether a graphical display answers, found out without starting Qt (which
// ends the process when it cannot connect).
#pragma once

#include <string>

namespace toolkit::desktop {

struct DisplayProbe {
  bool x11 = false;      // the X server answers
  bool wayland = false;  // the Wayland compositor answers
  bool Reachable() const { return x11 || wayland; }
  // Why not, for the player: "DISPLAY and WAYLAND_DISPLAY are not set",
  // "cannot connect to the X display ':5'", ...
  std::string why_not;
};

// Tries the Wayland compositor named by WAYLAND_DISPLAY and the X server named
// by DISPLAY (its local socket, or TCP for "host:N").
DisplayProbe ProbeDisplay();

}  // namespace toolkit::desktop
