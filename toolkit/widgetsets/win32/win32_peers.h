// The native peers. Every control's windows are direct children of its form's
// window, as in a dialog template, so that the system's dialog keyboard
// handling (Tab, arrows, Space, Enter) sees them all as one set of controls.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "toolkit/platform/peer_map.h"
#include "toolkit/platform/widgetset.h"

namespace toolkit {
class TButton;
class TControl;
class TForm;
class TLabel;
class TRadioGroup;
class TWinControl;
}  // namespace toolkit

namespace toolkit::win32 {

class Win32WidgetSet;

// A peer that wants to hear when one of its child windows is clicked. The
// child window's GWLP_USERDATA points to it.
class CommandTarget {
 public:
  virtual ~CommandTarget() = default;
  virtual void Command(HWND child, WORD notification) = 0;
};

// A peer whose native windows take part in the form's tab order.
class NativeControl {
 public:
  virtual ~NativeControl() = default;
  // The peer's windows in the order Tab visits them.
  virtual void AppendWindows(std::vector<HWND>& windows) const = 0;
};

// A peer that other controls sit in (a form or a radio group).
class NativeContainer {
 public:
  virtual ~NativeContainer() = default;
  virtual HWND FormWindow() const = 0;
  // Where this container's client area starts in the form's client area.
  virtual POINT ClientOffset() const = 0;
  // A control inside changed its place in the tab order.
  virtual void ChildTabOrderChanged() = 0;
};

class Win32FormPeer : public FormPeer, public NativeContainer {
 public:
  Win32FormPeer(Win32WidgetSet& widget_set, TForm& form);
  ~Win32FormPeer() override;
  Win32FormPeer(const Win32FormPeer&) = delete;
  Win32FormPeer& operator=(const Win32FormPeer&) = delete;

  void SetBounds(const TRect& bounds) override;
  void SetCaption(const std::string& caption) override;
  void SetVisible(bool visible) override;
  void SetEnabled(bool enabled) override;
  void SetTabOrder(int /*tab_order*/) override { ArrangeTabOrder(); }
  void BringToFront() override;

  HWND FormWindow() const override { return window_; }
  POINT ClientOffset() const override { return {0, 0}; }
  void ChildTabOrderChanged() override { ArrangeTabOrder(); }

 private:
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  // The frame around a client area of `size`.
  static RECT FrameForClientArea(TSize size);
  void ArrangeTabOrder();

  Win32WidgetSet& widget_set_;
  TForm& form_;
  HWND window_ = nullptr;
  PeerMap<NativeContainer>::Entry container_entry_;
};

// Lists the windows of the controls inside `container` in tab order: first
// those with a tab order, by it, then the rest (labels) in creation order.
void AppendChildWindowsInTabOrder(const Win32WidgetSet& widget_set, const TWinControl& container,
                                  std::vector<HWND>& windows);

// Creates a standard control as a child of the container's form window, in
// the control font, visible and enabled as `control` is; it is placed later.
HWND CreateChildWindow(Win32WidgetSet& widget_set, const NativeContainer& container, const wchar_t* window_class,
                       DWORD style, const TControl& control, const std::string& text);

// Puts a child window at `bounds`, given relative to the container's client area.
void PlaceChildWindow(HWND window, const NativeContainer& container, const TRect& bounds);

std::unique_ptr<ButtonPeer> MakeButtonPeer(Win32WidgetSet& widget_set, TButton& button, NativeContainer& container);
std::unique_ptr<LabelPeer> MakeLabelPeer(Win32WidgetSet& widget_set, TLabel& label, NativeContainer& container);
std::unique_ptr<RadioGroupPeer> MakeRadioGroupPeer(Win32WidgetSet& widget_set, TRadioGroup& group,
                                                   NativeContainer& container);

}  // namespace toolkit::win32
