// The terminal's peers. A window's peer keeps what the core does not: which
// control has the keyboard focus, which answer the arrow keys point at, and
// how far a window larger than the terminal is scrolled, and to what.
// Everything else is read from the core whenever the screen is drawn.
#pragma once

#include <vector>

#include "toolkit/widgetset.h"
#include "window_layout.h"

namespace toolkit {
class TLabel;
class TRadioGroup;
}

namespace toolkit::tty {

class FormView;

// The windows that have peers, bottom first; input goes to the topmost shown.
class WindowStack {
 public:
  void Add(FormView& view) { views_.push_back(&view); }
  void Remove(const FormView& view);
  void Raise(FormView& view);
  std::vector<FormView*> ShownBottomFirst() const;
  FormView* Active() const;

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

  // Where the window's top-left corner goes on a screen area of `area`:
  // centred where it fits, otherwise scrolled just enough to show the label
  // revealed or else the focus.
  TPoint PlaceOnScreen(const WindowLayout& layout, TSize area);
  static bool Clipped(const WindowLayout& layout, TSize area);

 private:
  std::vector<TControl*> FocusOrder() const;

  WindowStack& stack_;
  TForm& form_;
  TControl* focused_ = nullptr;
  const TControl* revealed_ = nullptr;
  TPoint scroll_;
};

// A radio group's peer: the answer the arrow keys point at.
class RadioGroupView : public RadioGroupPeer {
 public:
  explicit RadioGroupView(TRadioGroup& group);
  void ItemsChanged() override { SetCursor(cursor_); }
  void ItemIndexChanged() override;

  int Cursor() const { return cursor_; }
  void MoveCursor(int steps);
  void SetCursor(int index);

 private:
  TRadioGroup& group_;
  int cursor_ = 0;
};

// A label's peer: a label given a new text, or shown, is revealed.
class LabelView : public ControlPeer {
 public:
  explicit LabelView(TLabel& label);
  void CaptionChanged() override { Reveal(); }
  void VisibleChanged() override { Reveal(); }

 private:
  void Reveal();

  TLabel& label_;
};

// Buttons: nothing to keep beyond what the core holds.
class PlainView : public ControlPeer {};

}  // namespace toolkit::tty
