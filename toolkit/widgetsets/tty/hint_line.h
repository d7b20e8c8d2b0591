// The bottom line of the screen: what the keys do now. It names only keys
// that do something where the focus is, and fits 80 columns. Each control's
// view says what the keys do on it (ControlView::KeysHint).
#pragma once

#include <string>
#include <string_view>

namespace toolkit::tty {

class ControlView;

// What the keys do where nothing takes them but the window, in the
// player's language.
std::wstring NoFocusHint();

// The note before the keys on a window larger than the terminal.
std::wstring ClippedNote();

// The line under a window whose `focused` control's view (none: nullptr)
// takes the keys; `clipped`: the window is larger than the terminal.
std::wstring WindowHint(const ControlView* focused, bool clipped);

std::wstring NoticeHint();

}  // namespace toolkit::tty
