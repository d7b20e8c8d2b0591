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
  void BoundsChanged() override;
  void CaptionChanged() override;
  void VisibleChanged() override;
  void EnabledChanged() override;
  void TabOrderChanged() override;
  void BringToFront() override;
  void Deliver(const PageEvent& event) override;

 protected:
  void MakeElement() override;

 private:
  void ApplyTabOrder();

  TForm& form_;
};

// What every control inside a window mirrors alike: its place, visibility
// and enabled state. `PeerKind` is the core's peer class for the control.
template <class PeerKind>
class WebChildPeer : public PeerKind, public PagePeer {
 public:
  void BoundsChanged() override;
  void VisibleChanged() override;
  void EnabledChanged() override;

 protected:
  WebChildPeer(WebWidgetSet& widgets, const TControl& control, const PagePeer& parent)
      : PagePeer(widgets), control_(control), parent_(parent) {}
  // A control added to a window already on the page is made at once; the
  // most derived peer calls this, once it can make its element.
  void MakeIfParentMade();
  int ParentElement() const { return parent_.Element(); }
  // Once the element is made: its place and state as the core has them (a
  // radio group places its answers once it has made them).
  void MirrorControl();

 private:
  const TControl& control_;
  const PagePeer& parent_;
};

// Made in web_peers.cpp, beside the page calls they send.
extern template class WebChildPeer<ControlPeer>;
extern template class WebChildPeer<RadioGroupPeer>;

class WebButtonPeer : public WebChildPeer<ControlPeer> {
 public:
  WebButtonPeer(WebWidgetSet& widgets, TButton& button, PagePeer& parent);
  void CaptionChanged() override;
  void Deliver(const PageEvent& event) override;

 protected:
  void MakeElement() override;

 private:
  TButton& button_;
};

class WebLabelPeer : public WebChildPeer<ControlPeer> {
 public:
  WebLabelPeer(WebWidgetSet& widgets, TLabel& label, PagePeer& parent);
  void CaptionChanged() override;
  void VisibleChanged() override;
  // A text takes no input: there is nothing on the page to disable.
  void EnabledChanged() override {}

 protected:
  void MakeElement() override;

 private:
  TLabel& label_;
};

class WebRadioGroupPeer : public WebChildPeer<RadioGroupPeer> {
 public:
  WebRadioGroupPeer(WebWidgetSet& widgets, TRadioGroup& group, PagePeer& parent);
  void BoundsChanged() override;
  void CaptionChanged() override;
  void ItemsChanged() override;
  void LayoutChanged() override;
  void ItemIndexChanged() override;
  void Deliver(const PageEvent& event) override;
  void OrderChildrenForTab() override;

 protected:
  void MakeElement() override;

 private:
  TRadioGroup& group_;
};

}  // namespace toolkit::web
