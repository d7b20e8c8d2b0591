// How the terminal shows a control and what the player's keys and clicks do
// to it. A control's view is its peer: the widget set makes one per control,
// by its kind, and that one object lays the control out, paints it, takes its
// keys and clicks and keeps what the terminal adds to the core's state (the
// answer the arrow keys point at). Window code walks the views and never asks
// which kind a control is, so a new kind of control is one new view.
#pragma once

#include <string_view>
#include <vector>

#include "canvas.h"
#include "cell_geometry.h"
#include "hint_line.h"
#include "toolkit/types.h"
#include "window_layout.h"

namespace toolkit {
class TControl;
class TWinControl;
}  // namespace toolkit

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
  // Joins `window`, the view of the window the control sits in, for as long
  // as it lives; a control outside any window has none.
  ControlView(FormView* window, TControl& control);
  virtual ~ControlView();
  ControlView(const ControlView&) = delete;
  ControlView& operator=(const ControlView&) = delete;

  TControl& Control() const { return control_; }
  // The control itself where other controls show inside it (a group).
  virtual const TWinControl* Container() const { return nullptr; }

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
  virtual void Paint(const Canvas& canvas, const ControlPlace& place, bool focused) const = 0;

  // Whether Tab stops at it, while it is showing and enabled.
  virtual bool TakesFocus() const { return false; }
  // What the keys do while it has the focus, as the hint line says it, in
  // the order the line shows them.
  virtual std::vector<KeyHint> KeysHints() const;
  // The part of it that a window larger than the terminal scrolls into view
  // while it has the focus: what it draws, which is what the player sees
  // (a button's bounds may round to no line at all, its face never does).
  virtual CellRect FocusArea(const ControlPlace& place) const { return Drawn(place); }
  // The cell, in the window's cells, that the terminal's cursor stands on
  // while it has the focus: screen magnifiers and braille displays follow
  // the cursor to find where the player is.
  virtual TPoint CursorCell(const ControlPlace& place) const { return {place.text.col, place.text.row}; }

  // A key while it has the focus; the window keeps Tab and the close key.
  virtual void PressKey(int /*key*/) {}
  // A click at a cell of the window: whether it landed on the control, which
  // then took it. A click may run a handler that opens the notice and so lays
  // the window out anew: `place` is not used once the control has the click.
  virtual bool Click(const ControlPlace& /*place*/, int /*col*/, int /*row*/) { return false; }

 protected:
  FormView* Window() const { return window_; }

 private:
  FormView* window_;
  TControl& control_;
};

}  // namespace toolkit::tty
