// Where each part of a window lies, in cells relative to the window's top-left
// corner (its frame). Drawing and mouse clicks both go by this one layout.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "cell_geometry.h"

namespace toolkit {
class TControl;
class TForm;
}  // namespace toolkit

namespace toolkit::tty {

class ControlView;

struct ControlPlace {
  TControl* control = nullptr;
  std::shared_ptr<ControlView> view;  // draws it and takes its input
  CellRect rect;  // its bounds
  // The line its text is drawn on: a button's face, which grows to hold its
  // caption, or a label's text, as long as the text.
  CellRect text;
  // For a radio group: one line per answer, the mark and the text, in order.
  std::vector<CellRect> answers;
};

struct WindowLayout {
  CellRect frame;       // the whole window, frame included; starts at 0, 0
  CellRect close_box;   // the close control on the title line
  std::vector<ControlPlace> controls;  // the controls now showing, in creation order

  const ControlPlace* Find(const TControl* control) const;
};

// The client area starts inside the frame, one cell in.
inline constexpr int kFrameThickness = 1;

inline constexpr std::wstring_view kCloseBox = L"[x]";

WindowLayout LayOutWindow(const TForm& form, const CellScale& scale);

}  // namespace toolkit::tty
