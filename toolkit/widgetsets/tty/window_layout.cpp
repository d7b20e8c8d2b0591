#include "window_layout.h"

#include <algorithm>

#include "control_view.h"
#include "form_view.h"
#include "toolkit/forms.h"

namespace toolkit::tty {

const ControlPlace* WindowLayout::Find(const TControl* control) const {
  for (const ControlPlace& place : controls) {
    if (place.control == control) return &place;
  }
  return nullptr;
}

WindowLayout LayOutWindow(const FormView& window, const CellScale& scale) {
  const TForm& form = window.Form();
  WindowLayout layout;
  const CellRect client = scale.CellsOf({0, 0, form.ClientWidth(), form.ClientHeight()});
  layout.frame = {0, 0, client.width + 2 * kFrameThickness, client.height + 2 * kFrameThickness};
  const auto close_width = static_cast<int>(kCloseBox.size());
  layout.close_box = {std::max(1, layout.frame.width - close_width - 2), 0, close_width, 1};
  for (TControl* control : form.Controls()) {
    ControlView* view = window.ViewFor(*control);
    if (view == nullptr || !control->Visible()) continue;
    ControlPlace place{
        control, view, scale.CellsOf(control->BoundsRect()).Moved(kFrameThickness, kFrameThickness), {}, {}};
    place.view->LayOut(place, scale);
    layout.controls.push_back(std::move(place));
  }
  return layout;
}

}  // namespace toolkit::tty
