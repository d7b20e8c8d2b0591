// Looking at a program's windows from outside its code, the way a player
// sees them: top-level windows, controls and their texts, the modal notice;
// and acting on them with window messages. Used by the driver, which plays
// the quiz from another process, and by the widget-set tests in-process.
// Every wait has a time limit and fails with what it waited for.
#pragma once

#include <windows.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "win32_text.h"

namespace inspection {

// Fails the run with `message` unless `condition` holds.
void Expect(bool condition, const std::string& message);
// Texts read from windows, as UTF-8 for messages.
using toolkit::win32::WideToUtf8;
// A text read from a window, in quotes, as messages name it: 'Falsch'.
std::string Quoted(std::wstring_view text);

// Wine's first windows of a run can take a few seconds to appear.
inline constexpr auto kPatience = std::chrono::seconds(20);

// Polls until `condition` holds; fails the run, naming `what`, after kPatience.
template <class Condition>
void WaitUntil(Condition condition, const std::string& what) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("timed out waiting for " + what);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

std::wstring ClassName(HWND window);
std::vector<HWND> Children(HWND parent);
std::vector<HWND> TopLevelWindowsOf(DWORD process_id);
// The window's text, asked through WM_GETTEXT so that it works across processes.
std::wstring Text(HWND window);
bool IsChecked(HWND button);
// The window that has the keyboard focus in that thread's input queue.
HWND FocusOf(DWORD thread_id);
// A key press (down and up) posted to `target`.
void PressKey(HWND target, WORD virtual_key);
// A left click at the middle of `window`, made as mouse input of the system
// (the pointer moves there first), so it reaches whatever is on top there.
void ClickWithMouse(HWND window);

enum class Dismissal { OkButton, EscapeKey, EnterKey, CloseBox };

struct NoticeSeen {
  HWND window = nullptr;
  std::wstring title;
  std::vector<std::wstring> texts;    // every visible non-empty static text
  std::vector<std::wstring> buttons;  // the captions of its visible buttons
  int icons = 0;                      // visible icon pictures
};

// Waits for a visible dialog box of the process and reads it.
NoticeSeen WaitForNotice(DWORD process_id);
// Dismisses the notice as a player would and waits until it is gone; keys go
// to whatever has the focus in the thread that runs the notice.
void Dismiss(const NoticeSeen& notice, Dismissal how, DWORD thread_id);

}  // namespace inspection
