// Whether the terminal can show the windows at all.
#pragma once

namespace toolkit::tty {

// The windows need a terminal that can move the cursor to any cell. One whose
// type is known but cannot (TERM=dumb, a printing terminal) gets a
// std::runtime_error with a message for the player, before anything is drawn;
// an unknown type is left for curses to report.
void RequireCursorAddressing();

}  // namespace toolkit::tty
