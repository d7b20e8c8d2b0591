/*
 * The window's peer and the stack of peers: each FormView joins the stack when made and leaves it
 * when destroyed, and the topmost shown one is the active window. The focus is kept as a pointer
 * that is checked against the tab order each time it is read, so a control that goes hidden or
 * disabled loses it without being told. LayOutIn fixes the layout, the origin and the area that
 * CursorCell and clicks go by until it runs again.
 */
#include "form_view.h"

#include <algorithm>

#include "control_view.h"
#include "toolkit/forms.h"
#include "window_placement.h"
#include "window_scale.h"

namespace toolkit::tty {

// Erases every entry equal to the pointer; a view not in the stack is left as it is.
void WindowStack::Remove(const FormView& view) { std::erase(views_, &view); }

// Removing first keeps each view in the stack once; pushing it back puts it on top, and adds a
// view that was not there.
void WindowStack::Raise(FormView& view) {
  Remove(view);
  views_.push_back(&view);
}

std::vector<FormView*> WindowStack::ShownBottomFirst() const {
  std::vector<FormView*> shown;
  std::copy_if(views_.begin(), views_.end(), std::back_inserter(shown),
               [](const FormView* view) { return view->Form().Visible(); });
  return shown;
}

// Hidden windows above it are skipped; nullptr where no window shows.
FormView* WindowStack::Active() const {
  const auto shown = ShownBottomFirst();
  return shown.empty() ? nullptr : shown.back();
}

FormView* WindowStack::Find(const TForm* form) const {
  const auto found =
      std::find_if(views_.begin(), views_.end(), [form](const FormView* view) { return &view->Form() == form; });
  return found == views_.end() ? nullptr : *found;
}

FormView::FormView(WindowStack& stack, TForm& form) : stack_(stack), form_(form) { stack_.Add(*this); }

FormView::~FormView() { stack_.Remove(*this); }

// Depth first: each control comes before those inside it, which are found through its view's
// Container. A control with no view is listed but not entered.
void FormView::AddInTabOrder(const TWinControl& parent, std::vector<TControl*>& order) const {
  for (TControl* control : parent.TabOrderList()) {
    order.push_back(control);
    const ControlView* view = ViewFor(*control);
    if (view != nullptr && view->Container() != nullptr) AddInTabOrder(*view->Container(), order);
  }
}

std::vector<TControl*> FormView::FocusOrder() const {
  std::vector<TControl*> order;
  AddInTabOrder(form_, order);
  // Filtered only after the whole walk, so a group that takes no focus still gives its children
  // their place in the order.
  std::erase_if(order, [this](const TControl* control) { return !TakesFocus(*control); });
  return order;
}

// Repairs focused_ where it has left the order (hidden, disabled, its view gone) by falling back
// to the first control; nullptr where none can take the focus. It writes focused_, so it is not
// const.
TControl* FormView::Focused() {
  const auto order = FocusOrder();
  if (std::find(order.begin(), order.end(), focused_) == order.end()) {
    focused_ = order.empty() ? nullptr : order.front();
  }
  return focused_;
}

// nullptr, or a control that cannot take the focus, leaves the focus where it was.
void FormView::SetFocus(TControl* control) {
  if (control != nullptr && TakesFocus(*control)) focused_ = control;
}

void FormView::MoveFocus(int steps) {
  const auto order = FocusOrder();
  if (order.empty()) return;
  const auto count = static_cast<int>(order.size());
  const auto current = static_cast<int>(std::find(order.begin(), order.end(), Focused()) - order.begin());
  // The second modulo keeps the index from going negative: with 3 controls, current 0 and steps
  // -1, (-1 % 3 + 3) % 3 = 2, the last.
  focused_ = order[((current + steps) % count + count) % count];
}

// A revealed label wins over the focus; with neither in the layout, the whole frame is what must
// show. The last scroll_ goes in, so PlaceWindow can keep it.
void FormView::LayOutIn(TSize area) {
  layout_ = LayOutWindowIn(*this, area);
  CellRect shown_part = layout_.frame;
  if (const ControlPlace* revealed = layout_.Find(revealed_)) {
    shown_part = revealed->text;
  } else if (const ControlPlace* place = layout_.Find(Focused())) {
    shown_part = place->view->FocusArea(*place);
  }
  const TSize size{layout_.frame.width, layout_.frame.height};
  const WindowPlace place = PlaceWindow(size, shown_part, area, scroll_);
  scroll_ = place.scroll;
  origin_ = place.origin;
  area_ = area;
  clipped_ = size.width > area.width || size.height > area.height;
}

// Window cells become area cells by adding the origin: with origin (-10, 0), cell (4, 2) lands at
// (-6, 2), outside the area, so the revealed label's start is tried next.
std::optional<TPoint> FormView::CursorCell() {
  const auto in_area = [this](TPoint cell) -> std::optional<TPoint> {
    const TPoint on_screen{cell.x + origin_.x, cell.y + origin_.y};
    const bool shows = on_screen.x >= 0 && on_screen.x < area_.width && on_screen.y >= 0 && on_screen.y < area_.height;
    return shows ? std::optional(on_screen) : std::nullopt;
  };
  if (const ControlPlace* place = layout_.Find(Focused())) {
    if (const auto cell = in_area(place->view->CursorCell(*place))) return cell;
  }
  if (const ControlPlace* revealed = layout_.Find(revealed_)) return in_area({revealed->text.col, revealed->text.row});
  return std::nullopt;
}

void FormView::Forget(const ControlView& view) { std::erase(views_, &view); }

ControlView* FormView::ViewFor(const TControl& control) const {
  const auto found = std::find_if(views_.begin(), views_.end(),
                                  [&control](const ControlView* view) { return &view->Control() == &control; });
  return found == views_.end() ? nullptr : *found;
}

// A control with no view never takes the focus.
bool FormView::TakesFocus(const TControl& control) const {
  const ControlView* view = ViewFor(control);
  return view != nullptr && view->TakesFocus() && control.IsShowing() && control.Enabled();
}

}  // namespace toolkit::tty
