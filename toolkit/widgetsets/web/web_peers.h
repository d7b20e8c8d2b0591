// The page elements of the core's windows and controls: a window-like <div>
// for a form, a native <button>, a text element for a label, a <fieldset> of
// native radio inputs for a radio group.
#pragma once

#include "toolkit/extctrls.h"
#include "toolkit/forms.h"
#include "toolkit/stdctrls.h"
#include "toolkit/platform/widgetset.h"
#include "web_widgetset.h"

namespace toolkit::web {

class WebFormPeer : public FormPeer, public PagePeer {
 public:
  WebFormPeer(WebWidgetSet& widgets, TForm& form);
  void SetBounds(const TRect& bounds) override;
  void SetCaption(const std::string& caption) override;
  void SetVisible(bool visible) override;
  void SetEnabled(bool enabled) override;
  void SetTabOrder(int tab_order) override;
  void BringToFront() override;
  void Deliver(const PageEvent& event) override;

 private:
  void ApplyTabOrder();

  TForm& form_;
};

// What every control inside a window mirrors alike: its place, visibility
// and enabled state. `PeerKind` is the core's peer class for the control.
template <class PeerKind>
class WebChildPeer : public PeerKind, public PagePeer {
 public:
  void SetBounds(const TRect& bounds) override;
  void SetVisible(bool visible) override;
  void SetEnabled(bool enabled) override;

 protected:
  WebChildPeer(WebWidgetSet& widgets, const TControl& control, const PagePeer& parent)
      : PagePeer(widgets, control), control_(control), parent_(parent) {}
  int ParentElement() const { return parent_.Element(); }
  // Once the most derived peer made its element: its place and state as the
  // core has them (a radio group places its answers once it has made them).
  void MirrorControl();

 private:
  const TControl& control_;
  const PagePeer& parent_;
};

// Made in web_peers.cpp, beside the page calls they send.
extern template class WebChildPeer<ButtonPeer>;
extern template class WebChildPeer<LabelPeer>;
extern template class WebChildPeer<RadioGroupPeer>;

class WebButtonPeer : public WebChildPeer<ButtonPeer> {
 public:
  WebButtonPeer(WebWidgetSet& widgets, TButton& button, PagePeer& parent);
  void SetCaption(const std::string& caption) override;
  void Deliver(const PageEvent& event) override;

 private:
  TButton& button_;
};

class WebLabelPeer : public WebChildPeer<LabelPeer> {
 public:
  WebLabelPeer(WebWidgetSet& widgets, TLabel& label, PagePeer& parent);
  void SetCaption(const std::string& caption) override;
  void SetVisible(bool visible) override;
  // A text takes no input: there is nothing on the page to disable.
  void SetEnabled(bool /*enabled*/) override {}
};

class WebRadioGroupPeer : public WebChildPeer<RadioGroupPeer> {
 public:
  WebRadioGroupPeer(WebWidgetSet& widgets, TRadioGroup& group, PagePeer& parent);
  void SetBounds(const TRect& bounds) override;
  void SetCaption(const std::string& caption) override;
  void SetItems(const std::vector<std::string>& items, int item_index) override;
  void LayoutChanged() override;
  void SetItemIndex(int item_index) override;
  void Deliver(const PageEvent& event) override;
  void OrderChildrenForTab() override;

 private:
  TRadioGroup& group_;
};

}  // namespace toolkit::web
