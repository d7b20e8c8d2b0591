// The program under test, started as a process of its own and seen from
// outside: its question windows by title, their controls by text.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "window_inspection.h"

namespace quiz_driver {

using namespace inspection;

class RemoteProgram {
 public:
  explicit RemoteProgram(const std::wstring& path);
  // Ends the program if it still runs (a failed scenario).
  ~RemoteProgram();
  RemoteProgram(const RemoteProgram&) = delete;
  RemoteProgram& operator=(const RemoteProgram&) = delete;

  // The program's top-level window of that title, or nullptr.
  HWND Form(const std::wstring& title) const;
  // Waits until, of the windows titled `all`, only `visible` is visible.
  void WaitForVisibleForms(const std::vector<std::wstring>& all, const std::wstring& visible) const;

  // The child window whose text is exactly `text`.
  HWND Control(HWND form, const std::wstring& text) const;
  HWND FocusedWindow() const { return FocusOf(process_.dwThreadId); }

  // A click as by the mouse, through the button's own message; posted, since
  // the click may open a notice that does not return until dismissed.
  void Click(HWND button) const { PostMessageW(button, BM_CLICK, 0, 0); }
  void PressKey(WORD virtual_key) const { inspection::PressKey(FocusedWindow(), virtual_key); }
  // Asks to close the window as its close box does.
  void CloseWindow(HWND window) const { PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0); }

  NoticeSeen WaitForNotice() const { return inspection::WaitForNotice(process_.dwProcessId); }
  void Dismiss(const NoticeSeen& notice, Dismissal how) const { inspection::Dismiss(notice, how, process_.dwThreadId); }

  // The entries the task bar shows for the program's windows.
  int TaskBarEntries() const;

  // Waits for the program to end and returns its exit status.
  DWORD WaitForExit();

 private:
  PROCESS_INFORMATION process_{};
  bool running_ = false;
};

}  // namespace quiz_driver
