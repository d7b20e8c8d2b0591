#include "window_input.h"

#include "input_decoder.h"
#include "toolkit/extctrls.h"
#include "toolkit/forms.h"
#include "toolkit/stdctrls.h"

namespace toolkit::tty {

namespace {

bool IsEnter(int key) { return key == '\r' || key == '\n'; }

void PressOnRadioGroup(TRadioGroup& group, int key) {
  auto* view = dynamic_cast<RadioGroupView*>(group.Peer());
  if (view == nullptr) return;
  if (key == kKeyUp || key == kKeyLeft) view->MoveCursor(-1);
  if (key == kKeyDown || key == kKeyRight) view->MoveCursor(+1);
  if (key == ' ') group.ChooseItem(view->Cursor());
}

}  // namespace

void PressKey(FormView& view, int key) {
  view.FollowFocus();
  if (key == kCloseWindowKey) {
    view.Form().CloseRequested();
    return;
  }
  if (key == '\t') {
    view.MoveFocus(+1);
    return;
  }
  if (key == kKeyBackTab) {
    view.MoveFocus(-1);
    return;
  }
  TControl* focused = view.Focused();
  if (auto* group = dynamic_cast<TRadioGroup*>(focused)) {
    PressOnRadioGroup(*group, key);
  } else if (auto* button = dynamic_cast<TButton*>(focused)) {
    if (key == ' ' || IsEnter(key)) button->Click();
  }
}

void ClickAt(FormView& view, const WindowLayout& layout, int col, int row) {
  view.FollowFocus();
  if (layout.close_box.Contains(col, row)) {
    view.Form().CloseRequested();
    return;
  }
  for (const ControlPlace& place : layout.controls) {
    if (auto* group = dynamic_cast<TRadioGroup*>(place.control)) {
      for (std::size_t i = 0; i < place.answers.size(); ++i) {
        if (!place.answers[i].Contains(col, row)) continue;
        view.SetFocus(group);
        if (auto* group_view = dynamic_cast<RadioGroupView*>(group->Peer())) {
          group_view->SetCursor(static_cast<int>(i));
        }
        group->ChooseItem(static_cast<int>(i));
        return;
      }
    } else if (auto* button = dynamic_cast<TButton*>(place.control)) {
      if (!place.rect.Contains(col, row) && !place.text.Contains(col, row)) continue;
      view.SetFocus(button);
      button->Click();
      return;
    }
  }
}

}  // namespace toolkit::tty
