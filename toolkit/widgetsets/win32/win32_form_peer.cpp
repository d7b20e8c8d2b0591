#include <stdexcept>
#include <string>

#include "toolkit/forms.h"
#include "win32_peers.h"
#include "win32_text.h"
#include "win32_widgetset.h"
#include "toolkit/platform/translation.h"

namespace toolkit::win32 {

namespace {

// A plain frame with a minimise box: the windows' layouts are fixed, so they
// offer no resizing or maximising.
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
// Lets the dialog keyboard handling step through the controls inside.
constexpr DWORD kFormExStyle = WS_EX_CONTROLPARENT;
constexpr const wchar_t* kFormClass = L"ToolkitForm";

HICON LoadMainIcon(HINSTANCE instance, int metric_x, int metric_y) {
  return static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(metric_x),
                                       GetSystemMetrics(metric_y), LR_DEFAULTCOLOR | LR_SHARED));
}

}  // namespace

Win32FormPeer::Win32FormPeer(Win32WidgetSet& widget_set, TForm& form)
    : widget_set_(widget_set), form_(form), container_entry_(widget_set.Containers(), form, *this) {
  HINSTANCE instance = widget_set.Instance();
  // The window class is a dialog class (DLGWINDOWEXTRA, DefDlgProc) so that
  // the windows keep focus and default-button handling like any dialog.
  static const bool kRegistered = [instance] {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = WindowProcedure;
    window_class.cbWndExtra = DLGWINDOWEXTRA;
    window_class.hInstance = instance;
    window_class.hIcon = LoadMainIcon(instance, SM_CXICON, SM_CYICON);
    window_class.hIconSm = LoadMainIcon(instance, SM_CXSMICON, SM_CYSMICON);
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    window_class.lpszClassName = kFormClass;
    return RegisterClassExW(&window_class) != 0;
  }();
  (void)kRegistered;

  const RECT frame = FrameForClientArea({form.ClientWidth(), form.ClientHeight()});
  window_ =
      CreateWindowExW(kFormExStyle, kFormClass, Utf8ToWide(form.Caption()).c_str(), kFormStyle, form.Left(), form.Top(),
                      frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
  if (window_ == nullptr) {
    const std::string error = std::to_string(GetLastError());
    throw std::runtime_error(Fill(Tr("cannot create the window '%s' (Windows error %s)"), {form.Name(), error}));
  }
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(widget_set.ControlFont()), FALSE);
  widget_set_.AddForm(*this);
}

Win32FormPeer::~Win32FormPeer() {
  widget_set_.RemoveForm(*this);
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
}

RECT Win32FormPeer::FrameForClientArea(TSize size) {
  RECT frame{0, 0, size.width, size.height};
  AdjustWindowRectEx(&frame, kFormStyle, FALSE, kFormExStyle);
  return frame;
}

// A window's bounds are its client area; the frame lies around it.
void Win32FormPeer::SetBounds(const TRect& bounds) {
  const RECT frame = FrameForClientArea({bounds.width, bounds.height});
  SetWindowPos(window_, nullptr, bounds.left, bounds.top, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32FormPeer::SetCaption(const std::string& caption) { SetWindowTextW(window_, Utf8ToWide(caption).c_str()); }

void Win32FormPeer::SetVisible(bool visible) {
  if (visible) {
    ArrangeTabOrder();
    ShowWindow(window_, SW_SHOW);
  } else {
    ShowWindow(window_, SW_HIDE);
  }
}

void Win32FormPeer::SetEnabled(bool enabled) { EnableWindow(window_, enabled); }

void Win32FormPeer::BringToFront() {
  SetForegroundWindow(window_);
  BringWindowToTop(window_);
}

// The dialog keyboard handling walks child windows in their z-order, so the
// z-order is made to follow the controls' tab order.
void Win32FormPeer::ArrangeTabOrder() {
  std::vector<HWND> windows;
  AppendChildWindowsInTabOrder(widget_set_, form_, windows);
  HWND previous = HWND_TOP;
  for (HWND window : windows) {
    SetWindowPos(window, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    previous = window;
  }
}

LRESULT CALLBACK Win32FormPeer::WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* peer = reinterpret_cast<Win32FormPeer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (peer != nullptr) {
    switch (message) {
      case WM_CLOSE:
        // The core decides what closing means; the window itself stays.
        peer->form_.CloseRequested();
        return 0;
      case WM_COMMAND: {
        auto child = reinterpret_cast<HWND>(lparam);
        // Enter asks for the default button; with none, it means the focused
        // push button, as in any dialog.
        if (child == nullptr && LOWORD(wparam) == IDOK) {
          HWND focus = GetFocus();
          if (focus != nullptr && IsChild(window, focus) &&
              (SendMessageW(focus, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0) {
            child = focus;
            wparam = MAKEWPARAM(GetDlgCtrlID(focus), BN_CLICKED);
          }
        }
        if (child != nullptr) {
          if (auto* target = reinterpret_cast<CommandTarget*>(GetWindowLongPtrW(child, GWLP_USERDATA))) {
            target->Command(child, HIWORD(wparam));
          }
        }
        return 0;
      }
      default:
        break;
    }
  }
  return DefDlgProcW(window, message, wparam, lparam);
}

}  // namespace toolkit::win32
