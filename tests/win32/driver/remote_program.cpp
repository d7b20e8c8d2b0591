/*
 * Drives one started process of the program under test. The constructor starts it, the queries
 * find its top-level windows and their children by text, and WaitForExit collects its status. The
 * running_ flag is set once the process starts and cleared only after an exit has been seen, so
 * the destructor kills only a program a scenario left running.
 */
#include "remote_program.h"

namespace quiz_driver {

RemoteProgram::RemoteProgram(const std::wstring& path) {
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  std::wstring command_line = L"\"" + path + L"\"";
  // The command line is the quoted path alone, so a path with spaces stays one argument;
  // CreateProcessW may write into this buffer, hence data() of a local copy.
  if (!CreateProcessW(path.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process_)) {
    throw std::runtime_error("cannot start " + WideToUtf8(path) + " (Windows error " + std::to_string(GetLastError()) +
                             ")");
  }
  running_ = true;
}

RemoteProgram::~RemoteProgram() {
  if (running_) {
    // Ends the process with exit status 1, then allows it up to 5 seconds to go before its handles
    // are closed.
    TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, 5000);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

HWND RemoteProgram::Form(const std::wstring& title) const {
  for (HWND window : TopLevelWindowsOf(process_.dwProcessId)) {
    // Dialog-class windows (#32770) are notices and never count as forms, even when one carries
    // the same title.
    if (ClassName(window) != L"#32770" && Text(window) == title) return window;
  }
  return nullptr;
}

void RemoteProgram::WaitForVisibleForms(const std::vector<std::wstring>& all, const std::wstring& visible) const {
  WaitUntil(
      [&] {
        for (const std::wstring& title : all) {
          HWND form = Form(title);
          // A title passes when its visibility matches whether it is the wanted one; a window that
          // is not found counts as hidden. For all {Form1, Form2, Form3} and visible Form2, Form2
          // must be found and visible while Form1 and Form3 are absent or hidden.
          if ((form != nullptr && IsWindowVisible(form)) != (title == visible)) return false;
        }
        return true;
      },
      "only " + WideToUtf8(visible) + " to be visible");
}

HWND RemoteProgram::Control(HWND form, const std::wstring& text) const {
  // Children lists all descendants, so a control nested in a group is found too; the first match
  // in enumeration order wins.
  for (HWND child : Children(form)) {
    if (Text(child) == text) return child;
  }
  throw std::runtime_error("window '" + WideToUtf8(Text(form)) + "' has no control with the text '" + WideToUtf8(text) +
                           "'");
}

int RemoteProgram::TaskBarEntries() const {
  int entries = 0;
  for (HWND window : TopLevelWindowsOf(process_.dwProcessId)) {
    const LONG extended = GetWindowLongW(window, GWL_EXSTYLE);
    const bool unowned = GetWindow(window, GW_OWNER) == nullptr;
    // Visible, not a tool window, and either unowned or marked as an app window: the shell's rule
    // for giving a window a task bar button.
    if (IsWindowVisible(window) && (extended & WS_EX_TOOLWINDOW) == 0 &&
        (unowned || (extended & WS_EX_APPWINDOW) != 0)) {
      ++entries;
    }
  }
  return entries;
}

DWORD RemoteProgram::WaitForExit() {
  if (WaitForSingleObject(process_.hProcess, 15000) != WAIT_OBJECT_0) {
    throw std::runtime_error("the program did not end");
  }
  // Only a seen exit clears the flag; after a timeout the destructor still terminates the process.
  running_ = false;
  DWORD status = 0;
  GetExitCodeProcess(process_.hProcess, &status);
  return status;
}

}  // namespace quiz_driver
