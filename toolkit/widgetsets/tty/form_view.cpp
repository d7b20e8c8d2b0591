#include "form_view.h"

#include <algorithm>

#include "toolkit/extctrls.h"
#include "toolkit/forms.h"
#include "toolkit/stdctrls.h"

namespace toolkit::tty {

namespace {

bool TakesFocus(const TControl& control) {
  const bool kind = dynamic_cast<const TButton*>(&control) != nullptr ||
                    dynamic_cast<const TRadioGroup*>(&control) != nullptr;
  return kind && control.IsShowing() && control.Enabled();
}

// Keeps the span [start, start + length) inside a view of `visible` cells
// that starts at `scroll`, moving the view as little as possible.
int ScrollToShow(int scroll, int start, int length, int visible, int total) {
  if (start + length > scroll + visible) scroll = start + length - visible;
  if (start < scroll) scroll = start;
  return std::clamp(scroll, 0, std::max(0, total - visible));
}

}  // namespace

void WindowStack::Remove(const FormView& view) { std::erase(views_, &view); }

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

FormView* WindowStack::Active() const {
  const auto shown = ShownBottomFirst();
  return shown.empty() ? nullptr : shown.back();
}

FormView::FormView(WindowStack& stack, TForm& form) : stack_(stack), form_(form) { stack_.Add(*this); }

FormView::~FormView() { stack_.Remove(*this); }

std::vector<TControl*> FormView::FocusOrder() const {
  std::vector<TControl*> order = form_.TabOrderList();
  std::erase_if(order, [](const TControl* control) { return !TakesFocus(*control); });
  return order;
}

TControl* FormView::Focused() {
  const auto order = FocusOrder();
  if (std::find(order.begin(), order.end(), focused_) == order.end()) {
    focused_ = order.empty() ? nullptr : order.front();
  }
  return focused_;
}

void FormView::SetFocus(TControl* control) {
  if (control != nullptr && TakesFocus(*control)) focused_ = control;
}

void FormView::MoveFocus(int steps) {
  const auto order = FocusOrder();
  if (order.empty()) return;
  const auto count = static_cast<int>(order.size());
  const auto current = static_cast<int>(std::find(order.begin(), order.end(), Focused()) - order.begin());
  focused_ = order[((current + steps) % count + count) % count];
}

TPoint FormView::PlaceOnScreen(const WindowLayout& layout, TSize area) {
  CellRect shown_part = layout.frame;
  if (const ControlPlace* place = layout.Find(Focused())) {
    shown_part = place->rect;
    const auto* group = dynamic_cast<const RadioGroupView*>(place->control->Peer());
    if (group != nullptr && group->Cursor() < static_cast<int>(place->answers.size())) {
      shown_part = place->answers[group->Cursor()];
    }
  }
  TPoint origin;
  if (layout.frame.width <= area.width) {
    scroll_.x = 0;
    origin.x = (area.width - layout.frame.width) / 2;
  } else {
    scroll_.x = ScrollToShow(scroll_.x, shown_part.col, shown_part.width, area.width, layout.frame.width);
    origin.x = -scroll_.x;
  }
  if (layout.frame.height <= area.height) {
    scroll_.y = 0;
    origin.y = (area.height - layout.frame.height) / 2;
  } else {
    scroll_.y = ScrollToShow(scroll_.y, shown_part.row, shown_part.height, area.height, layout.frame.height);
    origin.y = -scroll_.y;
  }
  return origin;
}

bool FormView::Clipped(const WindowLayout& layout, TSize area) {
  return layout.frame.width > area.width || layout.frame.height > area.height;
}

RadioGroupView::RadioGroupView(TRadioGroup& group) : group_(group) { SetCursor(group_.ItemIndex()); }

void RadioGroupView::ItemIndexChanged() {
  if (group_.ItemIndex() >= 0) cursor_ = group_.ItemIndex();
}

void RadioGroupView::MoveCursor(int steps) { SetCursor(cursor_ + steps); }

void RadioGroupView::SetCursor(int index) {
  const int last = std::max(0, static_cast<int>(group_.Items().size()) - 1);
  cursor_ = std::clamp(index, 0, last);
}

}  // namespace toolkit::tty
