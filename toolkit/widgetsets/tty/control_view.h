// How the terminal shows a control and what the player's keys and clicks do
// to it: one view class per kind of control. Laying out, checking, drawing
// and input go through a window's views, so the window code never asks which
// kind a control is, and a new kind of control is one new view.
//
// A view keeps nothing but its control and is made afresh whenever a window
// is laid out, so that any control can be laid out, whichever widget set made
// its peer. What has to last from one key to the next is the peers' (see
// form_view.h).
#pragma once

#include <memory>
#include <string_view>

#include "canvas.h"
#include "cell_geometry.h"
#include "window_layout.h"

namespace toolkit {
class TControl;
}

namespace toolkit::tty {

class FormView;

// Whether a layout keeps every text whole: each across (nothing cut at the
// side) and down (every line of text on a line of its own).
struct TextsWhole {
  bool across = false;
  bool down = false;
};

class ControlView {
 public:
  virtual ~ControlView() = default;

  // Fills in where its texts go, from `place.rect`, its bounds in the
  // window's cells.
  virtual void LayOut(ControlPlace& place, const CellScale& scale) const = 0;
  // The cells it draws on: they must lie in the client area and no other
  // control's may overlap them.
  virtual CellRect Drawn(const ControlPlace& place) const { return place.text; }
  // Whether the texts inside what it draws are whole (a group's question and
  // answers).
  virtual TextsWhole CheckTexts(const ControlPlace& /*place*/) const { return {true, true}; }
  // `focused`: it has the keys of the window that takes them.
  virtual void Paint(const Canvas& canvas, const ControlPlace& place, const FormView& window, bool focused) const = 0;

  // Whether Tab stops at it, while it is showing and enabled.
  virtual bool TakesFocus() const { return false; }
  // What the keys do while it has the focus, as the hint line says it.
  virtual std::wstring_view KeysHint() const;
  // The part of it that a window larger than the terminal scrolls into view
  // while it has the focus.
  virtual CellRect FocusArea(const ControlPlace& place, const FormView& /*window*/) const { return place.rect; }

  // A key while it has the focus; the window keeps Tab and the close key.
  virtual void PressKey(FormView& /*window*/, int /*key*/) {}
  // A click at a cell of the window: whether it landed on the control, which
  // then took it.
  virtual bool Click(FormView& /*window*/, const ControlPlace& /*place*/, int /*col*/, int /*row*/) { return false; }
};

// The view of a control, by its kind: the one place that tells the kinds
// apart. A control of a kind without a view of its own shows its caption, as
// a label does.
std::shared_ptr<ControlView> ViewOf(TControl& control);
// For reading only: the layout, the hint and the drawing, none of which
// changes the control.
std::shared_ptr<const ControlView> ViewOf(const TControl& control);

}  // namespace toolkit::tty
