/*
 * Draws a button as a bracketed, centred caption on a single text line, and turns Enter, Space or
 * a click into the button's Click. LayOut fixes the text line that Paint, CursorCell and Click all
 * measure from through CaptionOffset.
 */
#include "button_view.h"

#include <algorithm>
#include <string>

#include "form_view.h"
#include "text.h"
#include "toolkit/stdctrls.h"
#include "toolkit/platform/translation.h"

namespace toolkit::tty {

namespace {

bool IsEnter(int key) { return key == '\r' || key == '\n'; }

}  // namespace

ButtonView::ButtonView(FormView* window, TButton& button) : ControlView(window, button), button_(button) {}

void ButtonView::LayOut(ControlPlace& place, const CellScale& /*scale*/) const {
  const CellRect& rect = place.rect;
  const int width = TextWidth(CaptionText(button_.Caption()));
  // The face sits on the middle row, rounding down, so a height of 4 puts it on row+1 and a height
  // of 0 still gives row. Its width is at least the caption plus 4, and never less than the
  // rect's.
  place.text = {rect.col, rect.row + std::max(0, rect.height - 1) / 2, std::max(rect.width, width + kButtonFaceExtra),
                1};
}

int ButtonView::CaptionOffset(const ControlPlace& place) const {
  // Two cells go to the brackets. For a face 10 wide with a 4-cell caption, inside is 8 and the
  // offset is 1+2=3.
  const int inside = place.text.width - 2;
  return 1 + (inside - TextWidth(CaptionText(button_.Caption()))) / 2;
}

void ButtonView::Paint(const Canvas& canvas, const ControlPlace& place, bool focused) const {
  const std::wstring caption = CaptionText(button_.Caption());
  const int inside = place.text.width - 2;
  const int before = CaptionOffset(place) - 1;
  // After takes whatever centring leaves, so an odd spare cell goes to the right. With inside 9
  // and a 4-cell caption, before is 2 and after is 3.
  const int after = inside - TextWidth(caption) - before;
  const std::wstring face = L"[" + std::wstring(before, L' ') + caption + std::wstring(after, L' ') + L"]";
  attr_t attributes = focused ? A_REVERSE : A_NORMAL;
  if (!button_.Enabled()) attributes |= A_DIM;
  canvas.Put(place.text.col, place.text.row, face, attributes);
}

TPoint ButtonView::CursorCell(const ControlPlace& place) const {
  return {place.text.col + CaptionOffset(place), place.text.row};
}

void ButtonView::PressKey(int key) {
  if (key == ' ' || IsEnter(key)) button_.Click();
}

bool ButtonView::Click(const ControlPlace& place, int col, int row) {
  // A hit on either the layout rect or the drawn face counts, since the face may be wider than the
  // rect.
  if (!place.rect.Contains(col, row) && !place.text.Contains(col, row)) return false;
  // The button holds the focus by the time its Click runs.
  Window()->SetFocus(&button_);
  button_.Click();
  return true;
}

// Pressing is what the button is there for; Tab back to the answers a click
// finds as well, and closing ranks last.
std::vector<KeyHint> ButtonView::KeysHints() const {
  return {{WideText(Tr("Enter/Space: press the button")), HintNeed::kMost}, NextControlHint(), CloseWindowHint()};
}

}  // namespace toolkit::tty
