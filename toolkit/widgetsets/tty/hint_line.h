// The bottom line of the screen: what the keys do now. It names only keys
// that do something where the focus is, and fits 80 columns. Each control's
// view says what the keys do on it (ControlView::KeysHint).
#pragma once

#include <string>
#include <string_view>

namespace toolkit::tty {

class ControlView;

inline constexpr std::wstring_view kNoFocusHint = L"Ctrl+W: close window";
inline constexpr std::wstring_view kNoticeHint = L"Enter or Esc: OK";
inline constexpr std::wstring_view kClippedNote = L"(cut off)";

// The line under a window whose `focused` control's view (none: nullptr)
// takes the keys; `clipped`: the window is larger than the terminal.
std::wstring WindowHint(const ControlView* focused, bool clipped);

std::wstring NoticeHint();

}  // namespace toolkit::tty
