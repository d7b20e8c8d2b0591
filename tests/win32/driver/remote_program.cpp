#include "remote_program.h"

namespace quiz_driver {

namespace {

constexpr UINT kMessageTimeoutMs = 5000;

std::wstring ClassName(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

std::vector<HWND> Children(HWND parent) {
  std::vector<HWND> children;
  EnumChildWindows(
      parent,
      [](HWND child, LPARAM list) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&children));
  return children;
}

}  // namespace

void Expect(bool condition, const std::string& message) {
  if (!condition) throw std::runtime_error(message);
}

std::string Narrow(const std::wstring& text) {
  if (text.empty()) return {};
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), length, nullptr, nullptr);
  return narrow;
}

RemoteProgram::RemoteProgram(const std::wstring& path) {
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  std::wstring command_line = L"\"" + path + L"\"";
  if (!CreateProcessW(path.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process_)) {
    throw std::runtime_error("cannot start " + Narrow(path) + " (Windows error " + std::to_string(GetLastError()) +
                             ")");
  }
  running_ = true;
}

RemoteProgram::~RemoteProgram() {
  if (running_) {
    TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, 5000);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

std::vector<HWND> RemoteProgram::TopLevelWindows() const {
  struct Search {
    DWORD process;
    std::vector<HWND> found;
  } search{process_.dwProcessId, {}};
  EnumWindows(
      [](HWND window, LPARAM context) {
        auto* s = reinterpret_cast<Search*>(context);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == s->process) s->found.push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND RemoteProgram::Form(const std::wstring& title) const {
  for (HWND window : TopLevelWindows()) {
    if (ClassName(window) != L"#32770" && Text(window) == title) return window;
  }
  return nullptr;
}

bool RemoteProgram::IsVisible(HWND window) const { return window != nullptr && IsWindowVisible(window); }

void RemoteProgram::WaitForVisibleForms(const std::vector<std::wstring>& all, const std::wstring& visible) const {
  WaitUntil(
      [&] {
        for (const std::wstring& title : all) {
          if (IsVisible(Form(title)) != (title == visible)) return false;
        }
        return true;
      },
      visible.empty() ? std::string("no window to be visible") : "only " + Narrow(visible) + " to be visible");
}

std::wstring RemoteProgram::Text(HWND window) const {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kMessageTimeoutMs, &length)) return {};
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                      kMessageTimeoutMs, &copied);
  text.resize(copied);
  return text;
}

HWND RemoteProgram::Control(HWND form, const std::wstring& text) const {
  for (HWND child : Children(form)) {
    if (Text(child) == text) return child;
  }
  throw std::runtime_error("window '" + Narrow(Text(form)) + "' has no control with the text '" + Narrow(text) + "'");
}

bool RemoteProgram::IsChecked(HWND button) const {
  DWORD_PTR state = 0;
  SendMessageTimeoutW(button, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, kMessageTimeoutMs, &state);
  return state == BST_CHECKED;
}

HWND RemoteProgram::FocusedWindow() const {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  if (!GetGUIThreadInfo(process_.dwThreadId, &info)) return nullptr;
  return info.hwndFocus;
}

void RemoteProgram::Click(HWND button) const {
  // Posted, not sent: the click may open a notice, which does not return
  // until it is dismissed.
  PostMessageW(button, BM_CLICK, 0, 0);
}

void RemoteProgram::PressKey(WORD virtual_key) const {
  HWND target = FocusedWindow();
  Expect(target != nullptr, "no window of the program has the keyboard focus");
  const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(virtual_key, MAPVK_VK_TO_VSC)) << 16;
  PostMessageW(target, WM_KEYDOWN, virtual_key, 1 | scan);
  PostMessageW(target, WM_KEYUP, virtual_key, 1 | scan | (LPARAM{1} << 30) | (LPARAM{1} << 31));
}

void RemoteProgram::CloseWindow(HWND window) const { PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0); }

NoticeSeen RemoteProgram::WaitForNotice() const {
  NoticeSeen notice;
  WaitUntil(
      [&] {
        for (HWND window : TopLevelWindows()) {
          if (ClassName(window) == L"#32770" && IsWindowVisible(window)) notice.window = window;
        }
        return notice.window != nullptr;
      },
      "a notice");
  notice.title = Text(notice.window);
  for (HWND child : Children(notice.window)) {
    if (!IsWindowVisible(child)) continue;
    const std::wstring kind = ClassName(child);
    const LONG style = GetWindowLongW(child, GWL_STYLE);
    if (_wcsicmp(kind.c_str(), L"Static") == 0) {
      if ((style & SS_TYPEMASK) == SS_ICON) {
        ++notice.icons;
      } else if (std::wstring text = Text(child); !text.empty()) {
        notice.texts.push_back(text);
      }
    } else if (_wcsicmp(kind.c_str(), L"Button") == 0) {
      notice.buttons.push_back(Text(child));
    }
  }
  return notice;
}

void RemoteProgram::Dismiss(const NoticeSeen& notice, Dismissal how) const {
  switch (how) {
    case Dismissal::OkButton:
      Click(Control(notice.window, L"OK"));
      break;
    case Dismissal::EscapeKey:
      PressKey(VK_ESCAPE);
      break;
    case Dismissal::EnterKey:
      PressKey(VK_RETURN);
      break;
    case Dismissal::CloseBox:
      CloseWindow(notice.window);
      break;
  }
  WaitUntilGone(notice.window);
}

void RemoteProgram::WaitUntilGone(HWND window) const {
  WaitUntil([&] { return !IsWindow(window) || !IsWindowVisible(window); }, "the notice to close");
}

int RemoteProgram::TaskBarEntries() const {
  int entries = 0;
  for (HWND window : TopLevelWindows()) {
    const LONG extended = GetWindowLongW(window, GWL_EXSTYLE);
    const bool unowned = GetWindow(window, GW_OWNER) == nullptr;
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
  running_ = false;
  DWORD status = 0;
  GetExitCodeProcess(process_.hProcess, &status);
  return status;
}

}  // namespace quiz_driver
