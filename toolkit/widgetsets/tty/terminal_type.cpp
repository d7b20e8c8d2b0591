#include "terminal_type.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "toolkit/platform/running_program.h"
#include "toolkit/platform/translation.h"

namespace toolkit::tty {

void RequireCursorAddressing() {
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return;
  const char* move_cursor = tigetstr("cup");
  const bool can_move = move_cursor != nullptr && move_cursor != reinterpret_cast<char*>(-1);
  // A generic type ("dumb") or a printing one has no screen to place text on.
  const bool usable = can_move && tigetflag("gn") <= 0 && tigetflag("hc") <= 0;
  del_curterm(cur_term);
  if (usable) return;
  RefuseTerminalType(
      Tr("cannot place the cursor on the screen; run the program in a terminal emulator such as xterm, "
         "or set TERM to your terminal's type (for example xterm-256color)"));
}

void RefuseTerminalType(const std::string& what_is_wrong) {
  // TRANSLATORS: the terminal's type, then what is wrong with it ("is unknown; ...").
  throw std::runtime_error(
      Fill(Tr("this terminal cannot be used: its type TERM=\"%s\" %s"), {Environment("TERM"), what_is_wrong}));
}

}  // namespace toolkit::tty
