#include "window_layout.h"

#include <algorithm>

#include "text.h"
#include "toolkit/extctrls.h"
#include "toolkit/forms.h"
#include "toolkit/stdctrls.h"

namespace toolkit::tty {

namespace {

// Each answer sits on the line that holds the middle of its place in the
// group, from the start of its place to the group's inner edge; the lines stay
// inside the frame even when the group is squeezed.
std::vector<CellRect> AnswerLines(const TRadioGroup& group, const CellRect& group_cells, const CellScale& scale) {
  std::vector<CellRect> lines;
  const TPoint origin = group.ClientOrigin();
  const int inner_left = group_cells.col + 1;
  const int inner_right = std::max(inner_left, group_cells.Right() - 1);
  const int first_line = group_cells.row + 1;
  const int last_line = std::max(first_line, group_cells.Bottom() - 2);
  for (const TRect& place : group.ItemBounds()) {
    const int x = group.Left() + origin.x + place.left;
    const int middle = group.Top() + origin.y + place.top + place.height / 2;
    const int col = std::clamp(scale.across.Edge(x) + kFrameThickness, inner_left, inner_right);
    const int row = std::clamp(scale.down.Holding(middle) + kFrameThickness, first_line, last_line);
    lines.push_back({col, row, inner_right - col, 1});
  }
  return lines;
}

CellRect TextLine(const TControl& control, const CellRect& rect) {
  const int width = TextWidth(WideText(control.Caption()));
  if (dynamic_cast<const TButton*>(&control) != nullptr) {
    return {rect.col, rect.row + std::max(0, rect.height - 1) / 2, std::max(rect.width, width + kButtonFaceExtra), 1};
  }
  return {rect.col, rect.row, width, 1};
}

}  // namespace

const ControlPlace* WindowLayout::Find(const TControl* control) const {
  for (const ControlPlace& place : controls) {
    if (place.control == control) return &place;
  }
  return nullptr;
}

WindowLayout LayOutWindow(const TForm& form, const CellScale& scale) {
  WindowLayout layout;
  const CellRect client = scale.CellsOf({0, 0, form.ClientWidth(), form.ClientHeight()});
  layout.frame = {0, 0, client.width + 2 * kFrameThickness, client.height + 2 * kFrameThickness};
  const auto close_width = static_cast<int>(kCloseBox.size());
  layout.close_box = {std::max(1, layout.frame.width - close_width - 2), 0, close_width, 1};
  for (TControl* control : form.Controls()) {
    if (!control->Visible()) continue;
    ControlPlace place{control, scale.CellsOf(control->BoundsRect()).Moved(kFrameThickness, kFrameThickness), {}, {}};
    if (const auto* group = dynamic_cast<const TRadioGroup*>(control)) {
      place.answers = AnswerLines(*group, place.rect, scale);
    } else {
      place.text = TextLine(*control, place.rect);
    }
    layout.controls.push_back(std::move(place));
  }
  return layout;
}

}  // namespace toolkit::tty
