// What the player's keys and clicks do on the active window.
#pragma once

#include "form_view.h"

namespace toolkit::tty {

// The key that closes the active window, as the hint line names it.
inline constexpr int kCloseWindowKey = 'W' & 0x1F;  // Ctrl+W

// Tab, Shift+Tab, the arrow keys, Space, Enter and the close key (as
// InputEvent codes). Each key
// and click brings the focus back into view.
void PressKey(FormView& view, int key);

// A click at a cell of the window (relative to its top-left corner), tested
// against the layout the window was last drawn with.
void ClickAt(FormView& view, int col, int row);

}  // namespace toolkit::tty
