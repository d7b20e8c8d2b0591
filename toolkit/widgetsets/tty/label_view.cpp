/*
 * A label's view: lays its caption out on one line at the top-left corner of its bounds and paints
 * it there, and a new caption or a change in visibility asks its window to reveal it.
 */
#include "label_view.h"

#include "form_view.h"
#include "text.h"
#include "toolkit/stdctrls.h"

namespace toolkit::tty {

LabelView::LabelView(FormView* window, TLabel& label) : ControlView(window, label), label_(label) {}

void LabelView::LayOut(ControlPlace& place, const CellScale& /*scale*/) const {
  place.text = {place.rect.col, place.rect.row, TextWidth(label_.Caption()), 1};
}

void LabelView::Paint(const Canvas& canvas, const ControlPlace& place, bool /*focused*/) const {
  canvas.Put(place.text.col, place.text.row, WideText(label_.Caption()));
}

// Only a visible label that sits in a window asks to be revealed.
void LabelView::Reveal() {
  if (Window() != nullptr && label_.Visible()) Window()->Reveal(label_);
}

}  // namespace toolkit::tty
