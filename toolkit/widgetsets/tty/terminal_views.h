// The terminal's views made as the controls' peers, one per control by its
// kind, and the stack of windows they draw in. The terminal itself is the
// derived widget set's (tty_widgetset.h); without one, the views still lay
// windows out as the program does.
#pragma once

#include <memory>
#include <string_view>

#include "form_view.h"
#include "toolkit/platform/widgetset.h"

namespace toolkit::tty {

class TerminalViews : public WidgetSet {
 public:
  std::unique_ptr<FormPeer> CreateFormPeer(TForm& form) override;
  std::unique_ptr<ButtonPeer> CreateButtonPeer(TButton& button, ControlPeer& parent) override;
  std::unique_ptr<LabelPeer> CreateLabelPeer(TLabel& label, ControlPeer& parent) override;
  std::unique_ptr<RadioGroupPeer> CreateRadioGroupPeer(TRadioGroup& group, ControlPeer& parent) override;

  // One cell a character, in the pixels of a window's full size.
  TSize MeasureText(std::string_view text) const override;

  const WindowStack& Windows() const { return windows_; }

 protected:
  // A window is about to get its view: the first is the moment to take the
  // terminal over.
  virtual void WindowComing() {}

 private:
  // The view of the window `control` sits in; none for a control outside one.
  FormView* WindowOf(TControl& control) const;

  WindowStack windows_;
};

}  // namespace toolkit::tty
