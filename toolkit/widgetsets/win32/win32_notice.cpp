#include "win32_notice.h"

#include <commctrl.h>

namespace toolkit::win32 {

namespace {

using TaskDialogIndirectFunction = HRESULT(WINAPI*)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);

// Only version 6 of the common controls (selected by the program's manifest)
// has the task dialog, so it is looked up at run time instead of imported:
// an import would keep the program from starting at all without it.
TaskDialogIndirectFunction FindTaskDialog() {
  HMODULE common_controls = GetModuleHandleW(L"comctl32.dll");
  if (common_controls == nullptr) return nullptr;
  FARPROC found = GetProcAddress(common_controls, "TaskDialogIndirect");
  if (found == nullptr) return nullptr;
  return reinterpret_cast<TaskDialogIndirectFunction>(reinterpret_cast<void (*)()>(found));
}

// Escape asks a dialog for IDCANCEL. Some task dialogs (Wine's) ignore that
// when there is no Cancel button, although cancelling is allowed, so Escape
// is turned into a click on OK: the notice has no other answer to give.
LRESULT CALLBACK EscapeDismisses(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                                 DWORD_PTR /*data*/) {
  if (message == WM_COMMAND && LOWORD(wparam) == IDCANCEL && lparam == 0) {
    SendMessageW(window, TDM_CLICK_BUTTON, IDOK, 0);
    return 0;
  }
  if (message == WM_NCDESTROY) RemoveWindowSubclass(window, EscapeDismisses, id);
  return DefSubclassProc(window, message, wparam, lparam);
}

HRESULT CALLBACK OnTaskDialogEvent(HWND window, UINT notification, WPARAM /*wparam*/, LPARAM /*lparam*/,
                                   LONG_PTR /*data*/) {
  if (notification == TDN_CREATED) SetWindowSubclass(window, EscapeDismisses, 1, 0);
  return S_OK;
}

}  // namespace

bool ShowTaskDialogNotice(HWND owner, const std::wstring& title, const std::wstring& text) {
  const TaskDialogIndirectFunction task_dialog = FindTaskDialog();
  if (task_dialog == nullptr) return false;
  TASKDIALOGCONFIG config{};
  config.cbSize = sizeof(config);
  config.hwndParent = owner;
  // Lets Escape and the close box dismiss a dialog that has no Cancel button.
  config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION;
  config.dwCommonButtons = TDCBF_OK_BUTTON;
  config.pszWindowTitle = title.c_str();
  config.pszContent = text.c_str();
  config.pfCallback = OnTaskDialogEvent;
  return SUCCEEDED(task_dialog(&config, nullptr, nullptr, nullptr));
}

void ShowMessageBoxNotice(HWND owner, const std::wstring& title, const std::wstring& text) {
  MessageBoxW(owner, text.c_str(), title.c_str(), MB_OK);
}

void ShowNotice(HWND owner, const std::wstring& title, const std::wstring& text) {
  if (!ShowTaskDialogNotice(owner, title, text)) ShowMessageBoxNotice(owner, title, text);
}

}  // namespace toolkit::win32
