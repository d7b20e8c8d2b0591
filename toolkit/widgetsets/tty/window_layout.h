// Where each part of a window lies, in cells relative to the window's top-left
// corner (its frame). A window's view keeps the layout it was last drawn with,
// and mouse clicks go by that same one.
#pragma once

#include <string_view>
#include <vector>

#include "cell_geometry.h"

namespace toolkit {
class TControl;
}  // namespace toolkit

namespace toolkit::tty {

class ControlView;
class FormView;

struct ControlPlace {
  TControl* control = nullptr;
  ControlView* view = nullptr;  // draws it and takes its input
  CellRect rect;                // its bounds
  // The line its text is drawn on: a button's face, which grows to hold its
  // caption, or a label's text, as long as the text.
  CellRect text;
  // For a radio group: one line per answer, the mark and the text, in order.
  std::vector<CellRect> answers;
  // Where the client area of the control's parent starts, in pixels of the
  // window's client area (0, 0 for a control right on the window).
  TPoint parent_origin;
};

struct WindowLayout {
  CellRect frame;      // the whole window, frame included; starts at 0, 0
  CellRect close_box;  // the close control on the title line
  // The controls now showing, in creation order, each before those inside it.
  std::vector<ControlPlace> controls;

  const ControlPlace* Find(const TControl* control) const;
};

// The client area starts inside the frame, one cell in.
inline constexpr int kFrameThickness = 1;

inline constexpr std::wstring_view kCloseBox = L"[x]";

// The window of `window` at `scale`, with the controls that have views, those
// inside a group included.
WindowLayout LayOutWindow(const FormView& window, const CellScale& scale);

}  // namespace toolkit::tty
