// Whether the terminal can show the windows at all.
#pragma once

#include <string>

namespace toolkit::tty {

// The windows need a terminal that can move the cursor to any cell. One whose
// type is known but cannot (TERM=dumb, a printing terminal) gets a
// std::runtime_error with a message for the player, before anything is drawn;
// an unknown type is left for curses to report.
void RequireCursorAddressing();

// Refuses the terminal named by TERM: a std::runtime_error whose message names
// the type and then says `what_is_wrong` with it and what to do.
[[noreturn]] void RefuseTerminalType(const std::string& what_is_wrong);

}  // namespace toolkit::tty
