// The page elements of the core's windows and controls: a window-like <div>
// for a form, a native <button>, a text element for a label, a <fieldset> of
// native radio inputs for a radio group.
#pragma once

#include "toolkit/extctrls.h"
#include "toolkit/forms.h"
#include "toolkit/stdctrls.h"
#include "web_widgetset.h"

namespace toolkit::web {

class WebFormPeer : public FormPeer, public PagePeer {
 public:
  WebFormPeer(WebWidgetSet& widgets, TForm& form);
  void Update(Change change) override;
  void BringToFront() override;
  void Deliver(const page::Event& event) override;

 private:
  void ApplyTabOrder();

  TForm& form_;
};

class WebButtonPeer : public ControlPeer, public PagePeer {
 public:
  WebButtonPeer(WebWidgetSet& widgets, TButton& button, PagePeer& parent);
  void Update(Change change) override;
  void Deliver(const page::Event& event) override;

 private:
  TButton& button_;
};

class WebLabelPeer : public ControlPeer, public PagePeer {
 public:
  WebLabelPeer(WebWidgetSet& widgets, TLabel& label, PagePeer& parent);
  void Update(Change change) override;

 private:
  TLabel& label_;
};

class WebRadioGroupPeer : public ControlPeer, public PagePeer {
 public:
  WebRadioGroupPeer(WebWidgetSet& widgets, TRadioGroup& group, PagePeer& parent);
  void Update(Change change) override;
  void Deliver(const page::Event& event) override;

 private:
  void RebuildAnswers();
  void PlaceAnswers();

  TRadioGroup& group_;
};

}  // namespace toolkit::web
