#include "form_view.h"

#include <algorithm>

#include "toolkit/extctrls.h"
#include "toolkit/forms.h"
#include "toolkit/stdctrls.h"
#include "window_placement.h"

namespace toolkit::tty {

namespace {

bool TakesFocus(const TControl& control) {
  const bool kind = dynamic_cast<const TButton*>(&control) != nullptr ||
                    dynamic_cast<const TRadioGroup*>(&control) != nullptr;
  return kind && control.IsShowing() && control.Enabled();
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
  if (const ControlPlace* revealed = layout.Find(revealed_)) {
    shown_part = revealed->text;
  } else if (const ControlPlace* place = layout.Find(Focused())) {
    shown_part = place->rect;
    const auto* group = dynamic_cast<const RadioGroupView*>(place->control->Peer());
    if (group != nullptr && group->Cursor() < static_cast<int>(place->answers.size())) {
      shown_part = place->answers[group->Cursor()];
    }
  }
  const WindowPlace place = PlaceWindow({layout.frame.width, layout.frame.height}, shown_part, area, scroll_);
  scroll_ = place.scroll;
  return place.origin;
}

bool FormView::Clipped(const WindowLayout& layout, TSize area) {
  return layout.frame.width > area.width || layout.frame.height > area.height;
}

RadioGroupView::RadioGroupView(TRadioGroup& group) : group_(group) { SetCursor(group_.ItemIndex()); }

void RadioGroupView::ItemIndexChanged() {
  if (group_.ItemIndex() >= 0) cursor_ = group_.ItemIndex();
}

LabelView::LabelView(TLabel& label) : label_(label) {}

void LabelView::Reveal() {
  TForm* form = label_.ParentForm();
  auto* view = form != nullptr ? dynamic_cast<FormView*>(form->Peer()) : nullptr;
  if (view != nullptr && label_.Visible()) view->Reveal(label_);
}

void RadioGroupView::MoveCursor(int steps) { SetCursor(cursor_ + steps); }

void RadioGroupView::SetCursor(int index) {
  const int last = std::max(0, static_cast<int>(group_.Items().size()) - 1);
  cursor_ = std::clamp(index, 0, last);
}

}  // namespace toolkit::tty
