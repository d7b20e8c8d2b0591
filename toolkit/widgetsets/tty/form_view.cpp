#include "form_view.h"

#include <algorithm>

#include "control_view.h"
#include "toolkit/extctrls.h"
#include "toolkit/forms.h"
#include "toolkit/stdctrls.h"
#include "window_placement.h"

namespace toolkit::tty {

namespace {

bool TakesFocus(const TControl& control) {
  return ViewOf(control)->TakesFocus() && control.IsShowing() && control.Enabled();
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

FormView* WindowStack::Find(const TForm* form) const {
  const auto found =
      std::find_if(views_.begin(), views_.end(), [form](const FormView* view) { return &view->Form() == form; });
  return found == views_.end() ? nullptr : *found;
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
    shown_part = place->view->FocusArea(*place, *this);
  }
  const WindowPlace place = PlaceWindow({layout.frame.width, layout.frame.height}, shown_part, area, scroll_);
  scroll_ = place.scroll;
  return place.origin;
}

bool FormView::Clipped(const WindowLayout& layout, TSize area) {
  return layout.frame.width > area.width || layout.frame.height > area.height;
}

void FormView::Forget(const AnswerCursor& cursor) { std::erase(cursors_, &cursor); }

AnswerCursor* FormView::CursorOf(const TRadioGroup& group) const {
  const auto found = std::find_if(cursors_.begin(), cursors_.end(),
                                  [&group](const AnswerCursor* cursor) { return &cursor->Group() == &group; });
  return found == cursors_.end() ? nullptr : *found;
}

AnswerCursor::AnswerCursor(const WindowStack& windows, TRadioGroup& group)
    : group_(group), window_(windows.Find(group.ParentForm())) {
  if (window_ != nullptr) window_->Track(*this);
  Set(group_.ItemIndex());
}

AnswerCursor::~AnswerCursor() {
  if (window_ != nullptr) window_->Forget(*this);
}

void AnswerCursor::ItemIndexChanged() {
  if (group_.ItemIndex() >= 0) at_ = group_.ItemIndex();
}

void AnswerCursor::Set(int index) {
  const int last = std::max(0, static_cast<int>(group_.Items().size()) - 1);
  at_ = std::clamp(index, 0, last);
}

void LabelPeer::Reveal() {
  FormView* view = windows_.Find(label_.ParentForm());
  if (view != nullptr && label_.Visible()) view->Reveal(label_);
}

}  // namespace toolkit::tty
