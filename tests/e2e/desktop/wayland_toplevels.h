// The program's desktop windows as its side of the Wayland conversation
// (WAYLAND_DEBUG=client) names them: which window it made transient for
// which, the app_id it gave them, and where the compositor said the pointer
// was over them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace desktop_e2e {

struct TransientWindow {
  std::string title;         // the window's title
  std::string parent_title;  // the title of the window it was made transient for
  bool operator==(const TransientWindow&) const = default;
};

// Every toplevel made transient for another, in the order they were.
std::vector<TransientWindow> TransientWindows(const std::string& wayland_log);

// The app_ids given to toplevels, in order.
std::vector<std::string> AppIds(const std::string& wayland_log);

struct SurfacePoint {
  double x;
  double y;
};

// How many times the compositor has told the program where the pointer is
// (wl_pointer enter and motion), and where it said last, in the coordinates
// of the surface the pointer is over.
int PointerReports(const std::string& wayland_log);
std::optional<SurfacePoint> LastPointerPlace(const std::string& wayland_log);

// The toplevel the pointer is over now, as far as the compositor has told:
// its title, the pointer's place on its surface, and where the window lies
// on that surface (its window geometry: a frame drawn by the program is
// part of it, a shadow around it is not).
struct PointerOver {
  std::string title;
  SurfacePoint at;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};
std::optional<PointerOver> ToplevelUnderPointer(const std::string& wayland_log);

}  // namespace desktop_e2e
