// The terminal's peers. They keep what the core does not: a window's peer
// which control has the keyboard focus, and how far a window larger than the
// terminal is scrolled, and to what; a radio group's peer which answer the
// arrow keys point at. Everything else is read from the core whenever the
// screen is drawn, by the controls' views (control_view.h).
#pragma once

#include <vector>

#include "toolkit/widgetset.h"
#include "window_layout.h"

namespace toolkit {
class TLabel;
class TRadioGroup;
}

namespace toolkit::tty {

class AnswerCursor;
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

  // Where the window's top-left corner goes on a screen area of `area`:
  // centred where it fits, otherwise scrolled just enough to show the label
  // revealed or else the focus.
  TPoint PlaceOnScreen(const WindowLayout& layout, TSize area);
  static bool Clipped(const WindowLayout& layout, TSize area);

  // The answer cursors of the window's radio groups, which join as their
  // peers are made and leave as they go.
  void Track(AnswerCursor& cursor) { cursors_.push_back(&cursor); }
  void Forget(const AnswerCursor& cursor);
  // The cursor of `group`; nullptr while it has no terminal peer.
  AnswerCursor* CursorOf(const TRadioGroup& group) const;

 private:
  std::vector<TControl*> FocusOrder() const;

  WindowStack& stack_;
  TForm& form_;
  TControl* focused_ = nullptr;
  const TControl* revealed_ = nullptr;
  TPoint scroll_;
  std::vector<AnswerCursor*> cursors_;
};

// A radio group's peer: the answer the arrow keys point at. It starts at the
// chosen answer, follows each new choice and stays on the list.
class AnswerCursor : public RadioGroupPeer {
 public:
  AnswerCursor(const WindowStack& windows, TRadioGroup& group);
  ~AnswerCursor() override;
  AnswerCursor(const AnswerCursor&) = delete;
  AnswerCursor& operator=(const AnswerCursor&) = delete;

  void ItemsChanged() override { Set(at_); }
  void ItemIndexChanged() override;

  const TRadioGroup& Group() const { return group_; }
  int At() const { return at_; }
  void Move(int steps) { Set(at_ + steps); }
  void Set(int index);

 private:
  TRadioGroup& group_;
  FormView* window_;  // the window it is tracked by; none for a group outside one
  int at_ = 0;
};

// A label's peer: a label given a new text, or shown, is revealed.
class LabelPeer : public ControlPeer {
 public:
  LabelPeer(const WindowStack& windows, TLabel& label) : windows_(windows), label_(label) {}
  void CaptionChanged() override { Reveal(); }
  void VisibleChanged() override { Reveal(); }

 private:
  void Reveal();

  const WindowStack& windows_;
  TLabel& label_;
};

}  // namespace toolkit::tty
