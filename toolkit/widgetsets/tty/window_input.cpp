/*
 * Routes the active window's input: the close key and the close box ask the form to close, Tab and
 * Shift+Tab move the focus one step either way, other keys go to the focused control's view, and a
 * click goes to the topmost view that takes it.
 */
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
  // With no focused control the key does nothing.
  if (TControl* focused = view.Focused()) view.ViewFor(*focused)->PressKey(key);
}

void ClickAt(FormView& view, int col, int row) {
  view.FollowFocus();
  const WindowLayout& layout = view.Layout();
  if (layout.close_box.Contains(col, row)) {
    view.Form().CloseRequested();
    return;
  }
  // Drawn last is on top: a control inside a group before the group.
  for (auto place = layout.controls.rbegin(); place != layout.controls.rend(); ++place) {
    if (place->view->Click(*place, col, row)) return;
  }
}

}  // namespace toolkit::tty
