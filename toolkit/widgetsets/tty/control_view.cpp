#include "control_view.h"

#include "button_view.h"
#include "hint_line.h"
#include "label_view.h"
#include "radio_group_view.h"
#include "toolkit/extctrls.h"
#include "toolkit/stdctrls.h"

namespace toolkit::tty {

std::wstring_view ControlView::KeysHint() const { return kNoFocusHint; }

std::shared_ptr<ControlView> ViewOf(TControl& control) {
  if (auto* group = dynamic_cast<TRadioGroup*>(&control)) return std::make_shared<RadioGroupView>(*group);
  if (auto* button = dynamic_cast<TButton*>(&control)) return std::make_shared<ButtonView>(*button);
  return std::make_shared<LabelView>(control);
}

// The views of the kinds that take input hold their control to change it;
// handed out as const, no view changes it.
std::shared_ptr<const ControlView> ViewOf(const TControl& control) { return ViewOf(const_cast<TControl&>(control)); }

}  // namespace toolkit::tty
