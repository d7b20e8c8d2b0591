// The radio group: a group box with one automatic radio button per answer,
// placed where the core's layout puts them. The first radio button starts
// the group, so arrow keys move among the answers and Tab leaves them.
#include <algorithm>

#include "toolkit/extctrls.h"
#include "win32_peers.h"
#include "win32_text.h"
#include "win32_widgetset.h"

namespace toolkit::win32 {

namespace {

class Win32RadioGroupPeer : public RadioGroupPeer, public NativeControl, public NativeContainer, public CommandTarget {
 public:
  Win32RadioGroupPeer(Win32WidgetSet& widget_set, TRadioGroup& group, NativeContainer& container)
      : widget_set_(widget_set),
        group_(group),
        container_(container),
        frame_(CreateChildWindow(widget_set, container, L"BUTTON", BS_GROUPBOX | WS_GROUP, group, group.Caption())),
        container_entry_(widget_set.Containers(), group, *this),
        control_entry_(widget_set.NativeControls(), group, *this) {
    CreateButtons(group.Items(), group.ItemIndex());
    Place(group.BoundsRect());
  }
  ~Win32RadioGroupPeer() override {
    for (HWND button : buttons_) SetWindowLongPtrW(button, GWLP_USERDATA, 0);
  }
  Win32RadioGroupPeer(const Win32RadioGroupPeer&) = delete;
  Win32RadioGroupPeer& operator=(const Win32RadioGroupPeer&) = delete;

  // The answers' buttons are the form window's children, not the frame's:
  // they move with the frame.
  void SetBounds(const TRect& bounds) override { Place(bounds); }
  void SetCaption(const std::string& caption) override { SetWindowTextW(frame_, Utf8ToWide(caption).c_str()); }
  void SetVisible(bool visible) override {
    ForEachWindow([visible](HWND window) { ShowWindow(window, visible ? SW_SHOWNA : SW_HIDE); });
  }
  void SetEnabled(bool enabled) override {
    ForEachWindow([enabled](HWND window) { EnableWindow(window, enabled); });
  }
  void SetTabOrder(int /*tab_order*/) override { container_.ChildTabOrderChanged(); }
  void SetItems(const std::vector<std::string>& items, int item_index) override {
    for (HWND button : buttons_) DestroyWindow(button);
    CreateButtons(items, item_index);
    Place(group_.BoundsRect());
    container_.ChildTabOrderChanged();
  }
  void LayoutChanged() override { Place(group_.BoundsRect()); }
  void SetItemIndex(int item_index) override { ShowChosenItem(item_index); }

  void AppendWindows(std::vector<HWND>& windows) const override {
    windows.push_back(frame_);
    windows.insert(windows.end(), buttons_.begin(), buttons_.end());
    AppendChildWindowsInTabOrder(widget_set_, group_, windows);
  }

  HWND FormWindow() const override { return container_.FormWindow(); }
  POINT ClientOffset() const override {
    const POINT outer = container_.ClientOffset();
    const TPoint origin = group_.ClientOrigin();
    return {outer.x + group_.Left() + origin.x, outer.y + group_.Top() + origin.y};
  }
  void ChildTabOrderChanged() override { container_.ChildTabOrderChanged(); }

  void Command(HWND child, WORD notification) override {
    // An automatic radio button checks itself before it reports a click; a
    // report from an unchecked one (Windows sends one when an unchecked radio
    // button merely gets the keyboard focus) chooses nothing.
    if (notification != BN_CLICKED || SendMessageW(child, BM_GETCHECK, 0, 0) != BST_CHECKED) return;
    const auto found = std::find(buttons_.begin(), buttons_.end(), child);
    if (found != buttons_.end()) group_.ChooseItem(static_cast<int>(found - buttons_.begin()));
  }

 private:
  void CreateButtons(const std::vector<std::string>& items, int item_index) {
    buttons_.clear();
    for (std::size_t index = 0; index < items.size(); ++index) {
      const DWORD style = BS_AUTORADIOBUTTON | (index == 0 ? WS_GROUP : 0);
      HWND button = CreateChildWindow(widget_set_, container_, L"BUTTON", style, group_, items[index]);
      SetWindowLongPtrW(button, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(static_cast<CommandTarget*>(this)));
      buttons_.push_back(button);
    }
    ShowChosenItem(item_index);
  }

  // The answers sit where the core computes them (TRadioGroup::ItemBounds).
  void Place(const TRect& bounds) {
    PlaceChildWindow(frame_, container_, bounds);
    const std::vector<TRect> places = group_.ItemBounds();
    for (std::size_t index = 0; index < buttons_.size() && index < places.size(); ++index) {
      PlaceChildWindow(buttons_[index], *this, places[index]);
    }
  }

  // Checks the chosen answer's button and makes it the one Tab lands on (the
  // first answer when none is chosen), as dialogs do with radio groups.
  void ShowChosenItem(int chosen) {
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
      const bool checked = static_cast<int>(index) == chosen;
      SendMessageW(buttons_[index], BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
      const bool tab_stop = checked || (chosen < 0 && index == 0);
      LONG_PTR style = GetWindowLongPtrW(buttons_[index], GWL_STYLE);
      style = tab_stop ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
      SetWindowLongPtrW(buttons_[index], GWL_STYLE, style);
    }
  }

  template <class Action>
  void ForEachWindow(Action action) {
    action(frame_);
    for (HWND button : buttons_) action(button);
  }

  Win32WidgetSet& widget_set_;
  TRadioGroup& group_;
  NativeContainer& container_;
  HWND frame_;
  std::vector<HWND> buttons_;
  PeerMap<NativeContainer>::Entry container_entry_;
  PeerMap<NativeControl>::Entry control_entry_;
};

}  // namespace

std::unique_ptr<RadioGroupPeer> MakeRadioGroupPeer(Win32WidgetSet& widget_set, TRadioGroup& group,
                                                   NativeContainer& container) {
  return std::make_unique<Win32RadioGroupPeer>(widget_set, group, container);
}

}  // namespace toolkit::win32
