/*
 * Finds where the X server shows a viewable window with a given title: it connects with the given
 * authority file, searches the root's children and grandchildren for the first mapped window whose
 * name matches exactly, and turns that window's origin into root coordinates.
 */
#include "xwayland_windows.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <vector>

#include "x_session.h"

namespace desktop_e2e {

std::optional<e2e::ScreenRectangle> XwaylandClientArea(const std::string& display_name,
                                                       const std::string& authority_file, const std::string& title) {
  // This sets XAUTHORITY for the whole process, and it stays set after the call returns; Xlib
  // reads it when XOpenDisplay connects.
  setenv("XAUTHORITY", authority_file.c_str(), 1);
  Display* display = XOpenDisplay(display_name.c_str());
  if (display == nullptr) return std::nullopt;
  std::optional<e2e::ScreenRectangle> found;
  const Window root = DefaultRootWindow(display);
  // Mutter puts each window into a frame of its own: two levels down.
  std::vector<Window> level{root};
  // The search stops at the first match or after two levels, so a window nested deeper is never
  // found.
  for (int depth = 0; depth < 2 && !found; ++depth) {
    std::vector<Window> below;
    for (const Window parent : level) {
      for (const Window child : x11_e2e::ChildWindows(display, parent)) {
        below.push_back(child);
        char* name = nullptr;
        XWindowAttributes attributes;
        if (!found && XFetchName(display, child, &name) != 0 && name != nullptr && title == name &&
            XGetWindowAttributes(display, child, &attributes) != 0 && attributes.map_state == IsViewable) {
          int x = 0;
          int y = 0;
          Window under = 0;
          // The attributes give a position relative to the parent (the frame), so the client's
          // origin is translated into root coordinates instead.
          XTranslateCoordinates(display, child, root, 0, 0, &x, &y, &under);
          found = e2e::ScreenRectangle{x, y, attributes.width, attributes.height};
        }
        if (name != nullptr) XFree(name);
      }
    }
    level = below;
  }
  XCloseDisplay(display);
  return found;
}

}  // namespace desktop_e2e
