// Whether a graphical display answers, found out before Qt starts (Qt ends
// the process when it cannot connect, and waits for ever on a server that
// accepts the connection and never answers). Each display is tried for real,
// through the whole connection set-up and with the library Qt connects with
// (libxcb for X, libwayland-client for Wayland), within a short time limit.
#pragma once

#include <string>

namespace toolkit::linux_start {

// How long a display may take to answer before it counts as none.
inline constexpr int kDisplayAnswerMilliseconds = 2000;

struct DisplayProbe {
  bool x11 = false;      // the X server accepted the program
  bool wayland = false;  // the Wayland compositor answered
  bool Reachable() const { return x11 || wayland; }
  // Why not, for the player: "DISPLAY and WAYLAND_DISPLAY are not set",
  // "the X display ':5' refused the connection (...)", ...
  std::string why_not;
  // The name of the display that answered, as it was tried: the one Qt is
  // to connect to.
  std::string display = {};
};

// Whether the Wayland compositor is tried before the X server: in a Wayland
// session (XDG_SESSION_TYPE=wayland, where Xwayland also offers DISPLAY), as
// Qt itself would choose, unless the player chose Qt's platform
// (QT_QPA_PLATFORM=xcb or wayland...), which decides.
bool WaylandFirst(const std::string& session_type, const std::string& qt_platform);

// The displays there are to try, and what orders them.
struct Displays {
  std::string x11;           // DISPLAY, or Qt's -display
  std::string wayland;       // WAYLAND_DISPLAY
  std::string session_type;  // XDG_SESSION_TYPE
  std::string qt_platform;   // Qt's platform as the player chose it
};

// Tries the X server and the Wayland compositor named, in the order
// WaylandFirst gives, until one answers.
DisplayProbe ProbeDisplay(const Displays& displays);

// One display each: empty when it answered, otherwise what went wrong,
// naming the display.
std::string X11Problem(const std::string& display_name);
std::string WaylandProblem(const std::string& display_name);

// The first round trip, through libwayland as WaylandProblem makes it, with
// whatever listens on a connected socket (which stays the caller's) where a
// Wayland compositor should: empty when it answered as one, otherwise what
// went wrong (for WaylandProblem to put after the display's name).
std::string WaylandRoundTripProblem(int descriptor);

}  // namespace toolkit::linux_start
