/*
 * Reads a client's WAYLAND_DEBUG log, where requests carry "->" and events follow "] ", and
 * rebuilds facts from it. These are which toplevel is transient for which, the app ids set, how
 * many pointer positions arrived, and what the pointer was last over. Each function scans the
 * whole log by itself. Maps keyed by object id are reset when a new object takes an id, since ids
 * are used again.
 */
#include "wayland_toplevels.h"

#include <array>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <utility>

namespace desktop_e2e {

namespace {

// A request the client sent: "-> xdg_toplevel@21.set_title("Form1")".
const std::regex kRequest(R"(-> (xdg_\w+@\d+)\.(\w+)\((.*)\)\s*$)");

// An event the compositor sent: "wl_pointer@3.enter(2, wl_surface@23, 66.0, 47.0)"
// or "wl_pointer@3.motion(2103734, 66.0, 47.0)".
const std::regex kPointerPlace(
    R"(\] wl_pointer@\d+\.(?:enter\(\d+, wl_surface@\d+|motion\(\d+), ([-\d.]+), ([-\d.]+)\))");

}  // namespace

// Pairs are (child title, parent title), in the order they become complete. For example,
// set_parent on xdg_toplevel@30 naming @21 ("Form1") waits while @30 has no title; a later
// set_title("project1") then adds {"project1", "Form1"}.
std::vector<TransientWindow> TransientWindows(const std::string& wayland_log) {
  std::map<std::string, std::string> titles;
  // Toplevels made transient before they had a title, by their id.
  std::map<std::string, std::string> waiting_for_title;
  std::vector<TransientWindow> transients;
  std::istringstream lines(wayland_log);
  std::string line;
  std::smatch request;
  const std::regex new_toplevel(R"(new id (xdg_toplevel@\d+))");
  const std::regex quoted(R"re("(.*)")re");
  const std::regex object(R"((xdg_toplevel@\d+))");
  while (std::getline(lines, line)) {
    if (!std::regex_search(line, request, kRequest)) continue;
    const std::string target = request[1];
    const std::string name = request[2];
    const std::string arguments = request[3];
    std::smatch argument;
    // get_toplevel is sent to the xdg_surface, and the new toplevel's id is in its arguments.
    if (name == "get_toplevel" && std::regex_search(arguments, argument, new_toplevel)) {
      // Ids are used again once a window is gone.
      titles.erase(argument[1]);
      waiting_for_title.erase(argument[1]);
    } else if (name == "set_title" && std::regex_search(arguments, argument, quoted)) {
      titles[target] = argument[1];
      if (auto waiting = waiting_for_title.find(target); waiting != waiting_for_title.end()) {
        transients.push_back({argument[1], waiting->second});
        waiting_for_title.erase(waiting);
      }
    } else if (name == "set_parent" && std::regex_search(arguments, argument, object)) {
      // count() guards the lookup so that operator[] adds no entries. An unknown parent gives an
      // empty title, and set_parent(nil) matches no object and is skipped.
      const std::string parent_title = titles.count(argument[1]) != 0 ? titles[argument[1]] : "";
      if (titles.count(target) != 0) {
        transients.push_back({titles[target], parent_title});
      } else {
        waiting_for_title[target] = parent_title;
      }
    }
  }
  return transients;
}

// Every set_app_id in log order, with duplicates kept. The capture can't cross a line, since . in
// std::regex doesn't match a newline.
std::vector<std::string> AppIds(const std::string& wayland_log) {
  std::vector<std::string> ids;
  const std::regex set_app_id(R"re(-> xdg_toplevel@\d+\.set_app_id\("(.*)"\))re");
  for (auto match = std::sregex_iterator(wayland_log.begin(), wayland_log.end(), set_app_id);
       match != std::sregex_iterator(); ++match) {
    ids.push_back((*match)[1]);
  }
  return ids;
}

// Counts both enter and motion events.
int PointerReports(const std::string& wayland_log) {
  return static_cast<int>(std::distance(std::sregex_iterator(wayland_log.begin(), wayland_log.end(), kPointerPlace),
                                        std::sregex_iterator()));
}

// Surface-local coordinates of the last enter or motion, or nullopt when there are none; a leave
// doesn't clear them.
std::optional<SurfacePoint> LastPointerPlace(const std::string& wayland_log) {
  std::optional<SurfacePoint> last;
  for (auto match = std::sregex_iterator(wayland_log.begin(), wayland_log.end(), kPointerPlace);
       match != std::sregex_iterator(); ++match) {
    last = SurfacePoint{std::stod((*match)[1]), std::stod((*match)[2])};
  }
  return last;
}

// A motion after a leave moves `at`, but with no surface entered the result is nullopt.
std::optional<PointerOver> ToplevelUnderPointer(const std::string& wayland_log) {
  // What the program made: surface -> xdg_surface -> toplevel -> title, and
  // each xdg_surface's window size. Ids are used again once a window is
  // gone, and each new role starts afresh.
  std::map<std::string, std::string> xdg_surface_of;      // by wl_surface
  std::map<std::string, std::string> toplevel_of;         // by xdg_surface
  std::map<std::string, std::string> title_of;            // by toplevel
  std::map<std::string, std::array<int, 4>> geometry_of;  // by xdg_surface
  const std::regex get_xdg_surface(
      R"(-> xdg_wm_base@\d+\.get_xdg_surface\(new id (xdg_surface@\d+), (wl_surface@\d+)\))");
  const std::regex get_toplevel(R"(-> (xdg_surface@\d+)\.get_toplevel\(new id (xdg_toplevel@\d+)\))");
  const std::regex set_title(R"re(-> (xdg_toplevel@\d+)\.set_title\("(.*)"\))re");
  const std::regex set_geometry(R"(-> (xdg_surface@\d+)\.set_window_geometry\((-?\d+), (-?\d+), (\d+), (\d+)\))");
  const std::regex enter(R"(\] wl_pointer@\d+\.enter\(\d+, (wl_surface@\d+), ([-\d.]+), ([-\d.]+)\))");
  const std::regex motion(R"(\] wl_pointer@\d+\.motion\(\d+, ([-\d.]+), ([-\d.]+)\))");
  const std::regex leave(R"(\] wl_pointer@\d+\.leave\()");
  std::optional<std::string> entered;
  SurfacePoint at{};
  std::istringstream lines(wayland_log);
  std::string line;
  std::smatch m;
  while (std::getline(lines, line)) {
    if (std::regex_search(line, m, get_xdg_surface)) {
      xdg_surface_of[m[2]] = m[1];
      geometry_of.erase(m[1]);
    } else if (std::regex_search(line, m, get_toplevel)) {
      toplevel_of[m[1]] = m[2];
      title_of.erase(m[2]);
    } else if (std::regex_search(line, m, set_title)) {
      title_of[m[1]] = m[2];
    } else if (std::regex_search(line, m, set_geometry)) {
      geometry_of[m[1]] = {std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5])};
    } else if (std::regex_search(line, m, enter)) {
      entered = m[1];
      at = {std::stod(m[2]), std::stod(m[3])};
    } else if (std::regex_search(line, m, motion)) {
      at = {std::stod(m[1]), std::stod(m[2])};
    } else if (std::regex_search(line, m, leave)) {
      entered.reset();
    }
  }
  if (!entered) return std::nullopt;
  // operator[] fills in empty entries for anything the log never named, giving an empty title and
  // a zero geometry.
  const std::string xdg_surface = xdg_surface_of[*entered];
  const std::array<int, 4> geometry = geometry_of[xdg_surface];
  return PointerOver{title_of[toplevel_of[xdg_surface]], at, geometry[0], geometry[1], geometry[2], geometry[3]};
}

}  // namespace desktop_e2e
