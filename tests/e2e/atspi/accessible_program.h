// A running program's accessibility tree, read over the accessibility bus
// into plain values the way a screen reader reads it, and its actions
// (press, toggle, focus) done the way a screen reader does them.
#pragma once

#include <atspi/atspi.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen_rectangle.h"

namespace atspi_e2e {

// One object of the tree as it was when read. Objects that are not showing
// are read without their children.
struct Element {
  AtspiRole role = ATSPI_ROLE_INVALID;
  std::string name;
  bool showing = false;
  bool checked = false;
  bool active = false;   // a window that has the keyboard
  bool focused = false;  // the control the keys go to
  e2e::ScreenRectangle extents;
  std::vector<Element> children;
  std::shared_ptr<AtspiAccessible> object;
};

class AccessibleProgram {
 public:
  // The program registered under this application name (its file name).
  explicit AccessibleProgram(std::string application_name) : application_name_(std::move(application_name)) {}

  // Its showing top-level windows, read afresh; empty while the program is
  // not on the bus, nothing when the reading failed part way.
  std::optional<std::vector<Element>> ShowingWindows() const;

 private:
  std::string application_name_;
};

// The names of all applications on the bus, for failure messages.
std::string ApplicationsOnTheBus();

// Runs the action of this name ("Press", "Toggle", "SetFocus"); false if
// the object has no such action or has gone.
bool DoAction(const Element& element, std::string_view action);

// Every element at or below `root` with this role, in reading order.
std::vector<const Element*> FindAll(const Element& root, AtspiRole role);

}  // namespace atspi_e2e
