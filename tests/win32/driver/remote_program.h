// The program under test, seen from outside the way a player sees it: its
// top-level windows by title, their controls by text, and input sent as
// window messages. Every wait has a time limit and fails with what it waited
// for.
#pragma once

#include <windows.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace quiz_driver {

enum class Dismissal { OkButton, EscapeKey, EnterKey, CloseBox };

struct NoticeSeen {
  HWND window = nullptr;
  std::wstring title;
  std::vector<std::wstring> texts;    // every non-empty static text
  std::vector<std::wstring> buttons;  // the captions of its buttons
  int icons = 0;                      // visible icon pictures
};

class RemoteProgram {
 public:
  // Starts the program and waits until it shows a window.
  explicit RemoteProgram(const std::wstring& path);
  ~RemoteProgram();
  RemoteProgram(const RemoteProgram&) = delete;
  RemoteProgram& operator=(const RemoteProgram&) = delete;

  // The program's top-level window of that title, visible or not.
  HWND Form(const std::wstring& title) const;
  bool IsVisible(HWND window) const;
  // Waits until exactly the windows in `visible` are visible of `all`.
  void WaitForVisibleForms(const std::vector<std::wstring>& all, const std::wstring& visible) const;

  // The child window whose text is exactly `text`.
  HWND Control(HWND form, const std::wstring& text) const;
  std::wstring Text(HWND window) const;
  bool IsChecked(HWND button) const;
  HWND FocusedWindow() const;

  // A click as by the mouse, through the button's own message.
  void Click(HWND button) const;
  // A key press (down and up) sent to the window that has the keyboard focus.
  void PressKey(WORD virtual_key) const;
  // Asks to close the window as its close box does.
  void CloseWindow(HWND window) const;

  NoticeSeen WaitForNotice() const;
  void Dismiss(const NoticeSeen& notice, Dismissal how) const;
  void WaitUntilGone(HWND window) const;

  // The entries the task bar would show for the program's windows.
  int TaskBarEntries() const;

  // Waits for the program to end and returns its exit status.
  DWORD WaitForExit();

 private:
  std::vector<HWND> TopLevelWindows() const;

  PROCESS_INFORMATION process_{};
  bool running_ = false;
};

// Fails the run with `message` unless `condition` holds.
void Expect(bool condition, const std::string& message);
std::string Narrow(const std::wstring& text);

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

}  // namespace quiz_driver
