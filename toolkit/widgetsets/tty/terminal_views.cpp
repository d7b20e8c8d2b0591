/*
 * Makes one view per control kind and ties each view to the FormView of the control's form, found
 * in the window stack, so the parent peer passed in is not used.
 */
#include "terminal_views.h"

#include "button_view.h"
#include "label_view.h"
#include "radio_group_view.h"
#include "toolkit/extctrls.h"
#include "toolkit/forms.h"
#include "toolkit/stdctrls.h"
#include "window_scale.h"

namespace toolkit::tty {

std::unique_ptr<FormPeer> TerminalViews::CreateFormPeer(TForm& form) {
  // Called before the FormView is built, so a derived set can take over the terminal before the
  // first window exists.
  WindowComing();
  return std::make_unique<FormView>(windows_, form);
}

std::unique_ptr<ButtonPeer> TerminalViews::CreateButtonPeer(TButton& button, ControlPeer& /*parent*/) {
  return std::make_unique<ButtonView>(WindowOf(button), button);
}

std::unique_ptr<LabelPeer> TerminalViews::CreateLabelPeer(TLabel& label, ControlPeer& /*parent*/) {
  return std::make_unique<LabelView>(WindowOf(label), label);
}

std::unique_ptr<RadioGroupPeer> TerminalViews::CreateRadioGroupPeer(TRadioGroup& group, ControlPeer& /*parent*/) {
  return std::make_unique<RadioGroupView>(WindowOf(group), group);
}

TSize TerminalViews::MeasureText(std::string_view text) const { return TextSizeInPixels(text); }

// Looks up the control's form in the stack, so a form's own view must exist before views for its
// controls are made.
FormView* TerminalViews::WindowOf(TControl& control) const { return windows_.Find(control.ParentForm()); }

}  // namespace toolkit::tty
