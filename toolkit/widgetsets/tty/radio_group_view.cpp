#include "radio_group_view.h"

#include <algorithm>
#include <string>
#include <vector>

#include "form_view.h"
#include "frame_caption.h"
#include "input_decoder.h"
#include "text.h"
#include "toolkit/platform/access_key.h"
#include "toolkit/extctrls.h"
#include "toolkit/platform/translation.h"

namespace toolkit::tty {

RadioGroupView::RadioGroupView(FormView* window, TRadioGroup& group) : ControlView(window, group), group_(group) {
  PointAt(group_.ItemIndex());
}

void RadioGroupView::SetItemIndex(int item_index) {
  if (item_index >= 0) pointed_at_ = item_index;
}

void RadioGroupView::PointAt(int index) {
  const int last = std::max(0, static_cast<int>(group_.Items().size()) - 1);
  pointed_at_ = std::clamp(index, 0, last);
}

const TWinControl* RadioGroupView::Container() const { return &group_; }

// Each answer sits on the line that holds the middle of its place in the
// group, from the start of its place to the group's inner edge; the lines stay
// inside the frame even when the group is squeezed.
void RadioGroupView::LayOut(ControlPlace& place, const CellScale& scale) const {
  const CellRect& group_cells = place.rect;
  const TPoint origin = group_.ClientOrigin();
  const int inner_left = group_cells.col + 1;
  const int inner_right = std::max(inner_left, group_cells.Right() - 1);
  const int first_line = group_cells.row + 1;
  const int last_line = std::max(first_line, group_cells.Bottom() - 2);
  for (const TRect& item : group_.ItemBounds()) {
    const int x = place.parent_origin.x + group_.Left() + origin.x + item.left;
    const int middle = place.parent_origin.y + group_.Top() + origin.y + item.top + item.height / 2;
    const int col = std::clamp(scale.across.Edge(x) + kFrameThickness, inner_left, inner_right);
    const int row = std::clamp(scale.down.Holding(middle) + kFrameThickness, first_line, last_line);
    place.answers.push_back({col, row, inner_right - col, 1});
  }
}

TextsWhole RadioGroupView::CheckTexts(const ControlPlace& place) const {
  TextsWhole whole{place.rect.width >= FramedCaptionWidth(ReadMarkedCaption(group_.Caption()).shown),
                   place.rect.height >= 2};
  const auto& items = group_.Items();
  const auto mark_width = static_cast<int>(kOpenMark.size());
  for (std::size_t i = 0; i < place.answers.size(); ++i) {
    const CellRect& line = place.answers[i];
    if (i < items.size() && line.width < mark_width + TextWidth(CaptionText(items[i]))) whole.across = false;
    if (i > 0 && line.row <= place.answers[i - 1].row) whole.down = false;
  }
  return whole;
}

void RadioGroupView::Paint(const Canvas& canvas, const ControlPlace& place, bool focused) const {
  canvas.Frame(place.rect);
  PutFrameCaption(canvas, place.rect, CaptionText(group_.Caption()), A_NORMAL);
  const auto& items = group_.Items();
  for (std::size_t i = 0; i < items.size() && i < place.answers.size(); ++i) {
    const CellRect& line = place.answers[i];
    const auto index = static_cast<int>(i);
    const std::wstring answer =
        std::wstring(index == group_.ItemIndex() ? kChosenMark : kOpenMark) + CaptionText(items[i]);
    const attr_t attributes = focused && index == pointed_at_ ? A_REVERSE : A_NORMAL;
    canvas.Inside(line).Put(0, 0, answer, attributes);
  }
}

CellRect RadioGroupView::FocusArea(const ControlPlace& place) const {
  if (pointed_at_ < static_cast<int>(place.answers.size())) return place.answers[pointed_at_];
  return place.rect;
}

TPoint RadioGroupView::CursorCell(const ControlPlace& place) const {
  const CellRect area = FocusArea(place);
  return {area.col + kMarkInside, area.row};
}

void RadioGroupView::PressKey(int key) {
  if (key == kKeyUp || key == kKeyLeft) PointAt(pointed_at_ - 1);
  if (key == kKeyDown || key == kKeyRight) PointAt(pointed_at_ + 1);
  if (key == ' ') group_.ChooseItem(pointed_at_);
}

// The arrows point at the answer clicked even where it is already the chosen
// one, which sends no change; a new choice then only confirms the place.
bool RadioGroupView::Click(const ControlPlace& place, int col, int row) {
  for (std::size_t i = 0; i < place.answers.size(); ++i) {
    if (!place.answers[i].Contains(col, row)) continue;
    const auto index = static_cast<int>(i);
    Window()->SetFocus(&group_);
    pointed_at_ = index;
    group_.ChooseItem(index);
    return true;
  }
  return false;
}

// Space is the one key that chooses, and no player guesses it (Enter is the
// usual guess); the arrows are what a player tries first on a list with one
// answer lit. Tab, to the button, a click finds as well; closing ranks last.
std::vector<KeyHint> RadioGroupView::KeysHints() const {
  return {{WideText(Tr("Up/Down: answer")), HintNeed::kMore},
          {WideText(Tr("Space: choose")), HintNeed::kMost},
          NextControlHint(),
          CloseWindowHint()};
}

}  // namespace toolkit::tty
