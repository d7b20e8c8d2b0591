#include "window_input.h"

#include "control_view.h"
#include "input_decoder.h"
#include "toolkit/forms.h"

namespace toolkit::tty {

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
  if (TControl* focused = view.Focused()) ViewOf(*focused)->PressKey(view, key);
}

void ClickAt(FormView& view, const WindowLayout& layout, int col, int row) {
  view.FollowFocus();
  if (layout.close_box.Contains(col, row)) {
    view.Form().CloseRequested();
    return;
  }
  for (const ControlPlace& place : layout.controls) {
    if (place.view->Click(view, place, col, row)) return;
  }
}

}  // namespace toolkit::tty
