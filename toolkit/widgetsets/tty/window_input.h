// What the player's keys and clicks do on the active window.
#pragma once

#include <string_view>

#include "form_view.h"
#include "window_layout.h"

namespace toolkit::tty {

// The key that closes the active window, as the hint line names it.
inline constexpr int kCloseWindowKey = 'W' & 0x1F;  // Ctrl+W

inline constexpr std::wstring_view kWindowHint =
    L" Tab/Shift+Tab: next/previous  Up/Down: answer  Space: choose  Enter: press  Ctrl+W: close window";
inline constexpr std::wstring_view kClippedHint = L" (cut off: enlarge the terminal)";
inline constexpr std::wstring_view kNoticeHint = L" Enter or Esc: OK";

// Tab, Shift+Tab, the arrow keys, Space, Enter and the close key.
void PressKey(FormView& view, int key);

// A click at a cell of the window (relative to its top-left corner).
void ClickAt(FormView& view, const WindowLayout& layout, int col, int row);

}  // namespace toolkit::tty
