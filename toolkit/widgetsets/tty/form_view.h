// A window's view, its peer: it keeps what the core does not (which control
// has the keyboard focus, how far a window larger than the terminal is
// scrolled, and to what), knows the views of the controls inside it
// (control_view.h), and holds the layout it was last drawn with, which
// clicks are tested against until it is drawn again.
#pragma once

#include <optional>
#include <vector>

#include "toolkit/platform/widgetset.h"
#include "window_layout.h"

namespace toolkit {
class TWinControl;
}

namespace toolkit::tty {

class ControlView;
class FormView;

// The windows that have peers, bottom first; input goes to the topmost shown.
class WindowStack {
 public:
  void Add(FormView& view) { views_.push_back(&view); }
  void Remove(const FormView& view);
  void Raise(FormView& view);
  std::vector<FormView*> ShownBottomFirst() const;
  FormView* Active() const;
  // The peer of `form`; nullptr for none.
  FormView* Find(const TForm* form) const;

 private:
  std::vector<FormView*> views_;
};

class FormView : public FormPeer {
 public:
  FormView(WindowStack& stack, TForm& form);
  ~FormView() override;
  FormView(const FormView&) = delete;
  FormView& operator=(const FormView&) = delete;

  // Drawing reads the core afresh, so no change needs handling here; only the
  // stacking order is the peer's own.
  void BringToFront() override { stack_.Raise(*this); }

  TForm& Form() const { return form_; }

  // The control with the keyboard focus: the one last given it while it can
  // still take it, otherwise the first that can in tab order.
  TControl* Focused();
  void SetFocus(TControl* control);
  // Tab (+1) and Shift+Tab (-1), wrapping around.
  void MoveFocus(int steps);

  // A label that takes no focus but has something new to say: a window
  // larger than the terminal scrolls to it, until the player's next key or
  // click brings the focus back into view.
  void Reveal(const TControl& label) { revealed_ = &label; }
  void FollowFocus() { revealed_ = nullptr; }

  // Lays the window out for a screen area of `area` and places it there:
  // centred where it fits, otherwise scrolled just enough to show the label
  // revealed or else the focus. Drawing and clicks go by this layout until
  // the next.
  void LayOutIn(TSize area);
  const WindowLayout& Layout() const { return layout_; }
  // The window's top-left corner in the area; negative where scrolled.
  TPoint Origin() const { return origin_; }
  // Larger than the area it was laid out in.
  bool Clipped() const { return clipped_; }
  // Where the terminal's cursor stands, in the cells of the area the window
  // was last laid out in: on the focused control; where that is scrolled
  // away to reveal a label, at the start of that label; nowhere where
  // neither shows.
  std::optional<TPoint> CursorCell();

  // The views of the controls inside the window, which join as they are made
  // and leave as they go.
  void Adopt(ControlView& view) { views_.push_back(&view); }
  void Forget(const ControlView& view);
  // The view of `control`; nullptr while it has none.
  ControlView* ViewFor(const TControl& control) const;

 private:
  std::vector<TControl*> FocusOrder() const;
  // The controls on `parent` in tab order, each before those inside it.
  void AddInTabOrder(const TWinControl& parent, std::vector<TControl*>& order) const;
  bool TakesFocus(const TControl& control) const;

  WindowStack& stack_;
  TForm& form_;
  std::vector<ControlView*> views_;
  TControl* focused_ = nullptr;
  const TControl* revealed_ = nullptr;
  TPoint scroll_;
  WindowLayout layout_;
  TPoint origin_;
  TSize area_;
  bool clipped_ = false;
};

}  // namespace toolkit::tty
