// The modal notice: the system's task dialog, or a plain message box where the
// common controls in use have none.
#pragma once

#include <windows.h>

#include <string>

namespace toolkit::win32 {

// Shows `text` under `title` with a single OK button and no icon, owned by
// `owner` (which it disables meanwhile); returns once the player dismissed it
// with OK, Escape or the close box.
void ShowNotice(HWND owner, const std::wstring& title, const std::wstring& text);

// The two ways ShowNotice has. The task dialog returns false, showing
// nothing, where the common controls in use have none.
bool ShowTaskDialogNotice(HWND owner, const std::wstring& title, const std::wstring& text);
void ShowMessageBoxNotice(HWND owner, const std::wstring& title, const std::wstring& text);

}  // namespace toolkit::win32
