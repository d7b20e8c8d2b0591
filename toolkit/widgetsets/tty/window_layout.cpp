/*
 * Lays a window out in cells. The frame is the client area at the given scale plus one frame cell
 * on each side. The close box sits on the title line near the right end. Each shown control that
 * has a view gets a place, followed by the places of the controls inside it.
 */
#include "window_layout.h"

#include <algorithm>

#include "control_view.h"
#include "form_view.h"
#include "toolkit/forms.h"

namespace toolkit::tty {

// Returns the first place for the control, or null when it was not laid out because it is hidden
// or has no view.
const ControlPlace* WindowLayout::Find(const TControl* control) const {
  for (const ControlPlace& place : controls) {
    if (place.control == control) return &place;
  }
  return nullptr;
}

namespace {

// Lays out the shown controls on `parent`, whose client area starts at
// `origin` (pixels of the window's client area), and those inside them.
void LayOutControls(const FormView& window, const TWinControl& parent, TPoint origin, const CellScale& scale,
                    WindowLayout& layout) {
  for (TControl* control : parent.Controls()) {
    ControlView* view = window.ViewFor(*control);
    if (view == nullptr || !control->Visible()) continue;
    TRect bounds = control->BoundsRect();
    bounds.left += origin.x;
    bounds.top += origin.y;
    // Pixel bounds become cells and then move one cell in, past the frame. The text line and the
    // answers are still empty when the view's LayOut is given the place.
    ControlPlace place{control, view, scale.CellsOf(bounds).Moved(kFrameThickness, kFrameThickness), {}, {}, origin};
    view->LayOut(place, scale);
    layout.controls.push_back(std::move(place));
    if (const TWinControl* container = view->Container()) {
      const TPoint inside = container->ClientOrigin();
      // The container's children count from its client area, which lies at its bounds in window
      // pixels plus its ClientOrigin.
      LayOutControls(window, *container, {bounds.left + inside.x, bounds.top + inside.y}, scale, layout);
    }
  }
}

}  // namespace

WindowLayout LayOutWindow(const FormView& window, const CellScale& scale) {
  const TForm& form = window.Form();
  WindowLayout layout;
  const CellRect client = scale.CellsOf({0, 0, form.ClientWidth(), form.ClientHeight()});
  layout.frame = {0, 0, client.width + 2 * kFrameThickness, client.height + 2 * kFrameThickness};
  const auto close_width = static_cast<int>(kCloseBox.size());
  // Example: a frame 20 cells wide puts the three-cell box at column 15 (20 - 3 - 2). On a narrow
  // frame, std::max keeps it at column 1 or further right.
  layout.close_box = {std::max(1, layout.frame.width - close_width - 2), 0, close_width, 1};
  LayOutControls(window, form, {0, 0}, scale, layout);
  return layout;
}

}  // namespace toolkit::tty
