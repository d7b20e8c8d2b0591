// What every control inside a form shares, and the two single-window
// controls: the push button and the label.
#include <stdexcept>
#include <string>

#include "toolkit/controls.h"
#include "toolkit/stdctrls.h"
#include "win32_peers.h"
#include "win32_text.h"
#include "win32_widgetset.h"
#include "toolkit/platform/translation.h"

namespace toolkit::win32 {

namespace {

// Control ids start above the dialog manager's reserved ones (IDOK, IDCANCEL,
// ...), so that Enter and Escape never reach a control by accident.
int NextControlId() {
  // This one counter serves every control of every form, so ids only grow: the first control gets
  // 1000, the next 1001, and no id is handed out twice.
  static int next = 1000;
  return next++;
}

// A control that is one native window; `PeerKind` is the core's peer class
// for the control.
template <class PeerKind>
class SingleWindowPeer : public PeerKind, public NativeControl {
 public:
  // Registering under the core's control lets AppendChildWindowsInTabOrder find this peer. The
  // window arrives at size zero from CreateChildWindow and only gets its real place here.
  SingleWindowPeer(Win32WidgetSet& widget_set, const TControl& control, NativeContainer& container, HWND window)
      : container_(container), window_(window), entry_(widget_set.NativeControls(), control, *this) {
    PlaceChildWindow(window_, container_, control.BoundsRect());
  }

  void SetBounds(const TRect& bounds) override { PlaceChildWindow(window_, container_, bounds); }
  void SetCaption(const std::string& caption) override { SetWindowTextW(window_, Utf8ToWide(caption).c_str()); }
  // SW_SHOWNA shows the window without activating it, so focus stays where the user left it.
  void SetVisible(bool visible) override { ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE); }
  void SetEnabled(bool enabled) override { EnableWindow(window_, enabled); }
  // The window itself is not touched; the container reorders all its children's windows at once.
  void SetTabOrder(int /*tab_order*/) override { container_.ChildTabOrderChanged(); }

  void AppendWindows(std::vector<HWND>& windows) const override { windows.push_back(window_); }

 protected:
  HWND Window() const { return window_; }

 private:
  NativeContainer& container_;
  HWND window_;
  PeerMap<NativeControl>::Entry entry_;
};

class Win32ButtonPeer : public SingleWindowPeer<ButtonPeer>, public CommandTarget {
 public:
  Win32ButtonPeer(Win32WidgetSet& widget_set, TButton& button, NativeContainer& container)
      : SingleWindowPeer(widget_set, button, container,
                         CreateChildWindow(widget_set, container, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP,
                                           button, button.Caption())),
        button_(button) {
    // The pointer is stored as a CommandTarget* because the form's window procedure reads it back
    // as one, and this class has more than one base.
    SetWindowLongPtrW(Window(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(static_cast<CommandTarget*>(this)));
  }
  // Clearing the pointer makes a WM_COMMAND arriving later read null, so the form's window
  // procedure drops it instead of calling a destroyed peer.
  ~Win32ButtonPeer() override { SetWindowLongPtrW(Window(), GWLP_USERDATA, 0); }
  Win32ButtonPeer(const Win32ButtonPeer&) = delete;
  Win32ButtonPeer& operator=(const Win32ButtonPeer&) = delete;

  void Command(HWND /*child*/, WORD notification) override {
    // Only a click reaches the core; any other notification from the button is ignored.
    if (notification == BN_CLICKED) button_.Click();
  }

 private:
  TButton& button_;
};

class Win32LabelPeer : public SingleWindowPeer<LabelPeer> {
 public:
  Win32LabelPeer(Win32WidgetSet& widget_set, TLabel& label, NativeContainer& container)
      : SingleWindowPeer(widget_set, label, container,
                         CreateChildWindow(widget_set, container, L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX | WS_GROUP,
                                           label, label.Caption())) {}
};

}  // namespace

HWND CreateChildWindow(Win32WidgetSet& widget_set, const NativeContainer& container, const wchar_t* window_class,
                       DWORD style, const TControl& control, const std::string& text) {
  // The starting style follows the core's state: a control hidden in the core is created without
  // WS_VISIBLE, and a disabled one with WS_DISABLED.
  style |= WS_CHILD;
  if (control.Visible()) style |= WS_VISIBLE;
  if (!control.Enabled()) style |= WS_DISABLED;
  // The window is created at 0,0 with size zero, and the caller places it. For a child window the
  // menu argument carries the control id.
  HWND window =
      CreateWindowExW(0, window_class, Utf8ToWide(text).c_str(), style, 0, 0, 0, 0, container.FormWindow(),
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(NextControlId())), widget_set.Instance(), nullptr);
  if (window == nullptr) {
    const std::string error = std::to_string(GetLastError());
    throw std::runtime_error(Fill(Tr("cannot create the control '%s' (Windows error %s)"), {control.Name(), error}));
  }
  // FALSE skips the redraw, since the window has not been placed or shown yet.
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(widget_set.ControlFont()), FALSE);
  return window;
}

void PlaceChildWindow(HWND window, const NativeContainer& container, const TRect& bounds) {
  // The bounds are relative to the container's client area. With offset (8,20) and bounds left 10,
  // top 5, the window goes to 18,25.
  const POINT offset = container.ClientOffset();
  SetWindowPos(window, nullptr, offset.x + bounds.left, offset.y + bounds.top, bounds.width, bounds.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void AppendChildWindowsInTabOrder(const Win32WidgetSet& widget_set, const TWinControl& container,
                                  std::vector<HWND>& windows) {
  // Controls in the core's tab order come first. Controls whose TabOrder is negative follow, in
  // the order Controls() lists them.
  std::vector<TControl*> ordered = container.TabOrderList();
  for (TControl* child : container.Controls()) {
    if (child->TabOrder() < 0) ordered.push_back(child);
  }
  for (const TControl* child : ordered) {
    // Controls without a native peer are skipped. Each native control appends its own windows.
    if (const NativeControl* native = widget_set.NativeControls().Find(*child)) native->AppendWindows(windows);
  }
}

std::unique_ptr<ButtonPeer> MakeButtonPeer(Win32WidgetSet& widget_set, TButton& button, NativeContainer& container) {
  return std::make_unique<Win32ButtonPeer>(widget_set, button, container);
}

std::unique_ptr<LabelPeer> MakeLabelPeer(Win32WidgetSet& widget_set, TLabel& label, NativeContainer& container) {
  return std::make_unique<Win32LabelPeer>(widget_set, label, container);
}

}  // namespace toolkit::win32
