// The terminal widget set: every window drawn as a framed box in the terminal
// the program was started in (curses), played with the keyboard and, where the
// terminal reports it, the mouse.
#pragma once

#include <memory>

#include "toolkit/platform/widgetset.h"

namespace toolkit::tty {

// The terminal itself is taken over only when the first window is shown, so
// that an error before that leaves it untouched.
std::unique_ptr<WidgetSet> CreateWidgetSet();

}  // namespace toolkit::tty
