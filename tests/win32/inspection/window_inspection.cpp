/*
 * Gives the driver its view of another process's windows through the Win32 API. It enumerates
 * top-level windows and their descendants, reads class names, texts, check state and focus, and
 * sends posted keys or real mouse input. WaitForNotice builds on these to find a visible
 * dialog-class window and sort its visible children into texts, buttons and icons. Dismiss closes
 * such a window one of four ways and then waits for it to go. Message queries carry a timeout, so
 * a hung program cannot block the driver.
 */
#include "window_inspection.h"

namespace inspection {

namespace {
// Limit for each query sent to the program's windows; a hung window makes the call fail instead of
// block.
constexpr UINT kMessageTimeoutMs = 5000;
}  // namespace

// Failures are thrown and end the scenario; main prints the message after FAIL.
void Expect(bool condition, const std::string& message) {
  if (!condition) throw std::runtime_error(message);
}

std::string Quoted(std::wstring_view text) {
  // Appended piece by piece: GCC 12 warns (-Wrestrict, wrongly) about
  // "'" + a temporary string once it is inlined.
  std::string quoted = "'";
  quoted += WideToUtf8(text);
  quoted += '\'';
  return quoted;
}

std::wstring ClassName(HWND window) {
  wchar_t name[64] = {};
  // Names longer than the 63 characters the buffer can hold come back truncated.
  GetClassNameW(window, name, 64);
  return name;
}

std::vector<HWND> Children(HWND parent) {
  std::vector<HWND> children;
  EnumChildWindows(
      parent,
      [](HWND child, LPARAM list) {
        // The vector travels through the LPARAM; returning TRUE keeps the enumeration going over
        // all descendants.
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&children));
  return children;
}

std::vector<HWND> TopLevelWindowsOf(DWORD process_id) {
  struct Search {
    DWORD process;
    std::vector<HWND> found;
  } search{process_id, {}};
  EnumWindows(
      [](HWND window, LPARAM context) {
        auto* s = reinterpret_cast<Search*>(context);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        // Keeps the windows whose owning process matches, in the order EnumWindows reports them.
        if (owner == s->process) s->found.push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::wstring Text(HWND window) {
  DWORD_PTR length = 0;
  // If the length query fails or times out, the text reads as empty.
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kMessageTimeoutMs, &length)) return {};
  // One extra character for the terminator WM_GETTEXT writes; the resize drops it and any
  // shortfall.
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                      kMessageTimeoutMs, &copied);
  text.resize(copied);
  return text;
}

bool IsChecked(HWND button) {
  DWORD_PTR state = 0;
  SendMessageTimeoutW(button, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, kMessageTimeoutMs, &state);
  // A failed or timed-out query leaves state 0 and reads as unchecked; an indeterminate state also
  // reads as unchecked.
  return state == BST_CHECKED;
}

HWND FocusOf(DWORD thread_id) {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  // Null when the thread's GUI information cannot be read; hwndFocus itself is null when nothing
  // in that thread has the focus.
  if (!GetGUIThreadInfo(thread_id, &info)) return nullptr;
  return info.hwndFocus;
}

void PressKey(HWND target, WORD virtual_key) {
  Expect(target != nullptr, "no window has the keyboard focus to take the key");
  // The key-down lParam carries a repeat count of 1 in the low word and the scan code from bit 16;
  // the key-up adds bit 30 (the key was down) and bit 31 (it is being released).
  const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(virtual_key, MAPVK_VK_TO_VSC)) << 16;
  PostMessageW(target, WM_KEYDOWN, virtual_key, 1 | scan);
  PostMessageW(target, WM_KEYUP, virtual_key, 1 | scan | (LPARAM{1} << 30) | (LPARAM{1} << 31));
}

void ClickWithMouse(HWND window) {
  RECT place{};
  GetWindowRect(window, &place);
  // Absolute pointer coordinates run from 0 to 65535 across the screen.
  const LONG x = MulDiv((place.left + place.right) / 2, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  // Scaled the same way as x. For x, a button centred at 959 on a 1920-pixel-wide screen gives
  // MulDiv(959, 65535, 1919), about 32750. Only the primary screen's size is used.
  const LONG y = MulDiv((place.top + place.bottom) / 2, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  INPUT clicks[3]{};
  for (INPUT& click : clicks) {
    click.type = INPUT_MOUSE;
    click.mi.dx = x;
    click.mi.dy = y;
  }
  // Move, press and release at the same point, passed to one SendInput call so that they go in as
  // one sequence.
  clicks[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
  clicks[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
  // SendInput returns how many events it inserted; fewer than 3 counts as a failure.
  Expect(SendInput(3, clicks, sizeof(INPUT)) == 3, "the system took no mouse input");
}

NoticeSeen WaitForNotice(DWORD process_id) {
  NoticeSeen notice;
  WaitUntil(
      [&] {
        for (HWND window : TopLevelWindowsOf(process_id)) {
          // When several visible dialogs exist, the last one enumerated is kept.
          if (ClassName(window) == L"#32770" && IsWindowVisible(window)) notice.window = window;
        }
        return notice.window != nullptr;
      },
      "a notice");
  notice.title = Text(notice.window);
  for (HWND child : Children(notice.window)) {
    // Hidden children are skipped, so only what the user can see counts.
    if (!IsWindowVisible(child)) continue;
    const std::wstring kind = ClassName(child);
    const LONG style = GetWindowLongW(child, GWL_STYLE);
    // Class names are compared ignoring case.
    if (_wcsicmp(kind.c_str(), L"Static") == 0) {
      if ((style & SS_TYPEMASK) == SS_ICON) {
        // An icon control holding no picture shows nothing.
        DWORD_PTR picture = 0;
        SendMessageTimeoutW(child, STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, kMessageTimeoutMs, &picture);
        if (picture != 0) ++notice.icons;
      } else if (std::wstring text = Text(child); !text.empty()) {
        notice.texts.push_back(text);
      }
    } else if (_wcsicmp(kind.c_str(), L"Button") == 0) {
      // Every visible button's text is listed, so a scenario can demand that the notice offers
      // just OK.
      notice.buttons.push_back(Text(child));
    }
  }
  return notice;
}

void Dismiss(const NoticeSeen& notice, Dismissal how, DWORD thread_id) {
  switch (how) {
    case Dismissal::OkButton:
      for (HWND child : Children(notice.window)) {
        // Posted, not sent: the click ends a modal loop in the other thread.
        if (Text(child) == L"OK") PostMessageW(child, BM_CLICK, 0, 0);
      }
      break;
    case Dismissal::EscapeKey:
      // The key goes to the window of the program's GUI thread that has the focus at this moment.
      PressKey(FocusOf(thread_id), VK_ESCAPE);
      break;
    case Dismissal::EnterKey:
      PressKey(FocusOf(thread_id), VK_RETURN);
      break;
    case Dismissal::CloseBox:
      // The same request the dialog's close box makes.
      PostMessageW(notice.window, WM_SYSCOMMAND, SC_CLOSE, 0);
      break;
  }
  // A notice that has been destroyed and one that is only hidden both count as closed.
  WaitUntil([&] { return !IsWindow(notice.window) || !IsWindowVisible(notice.window); }, "the notice to close");
}

}  // namespace inspection
