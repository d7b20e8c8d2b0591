#include "label_view.h"

#include "text.h"
#include "toolkit/controls.h"

namespace toolkit::tty {

void LabelView::LayOut(ControlPlace& place, const CellScale& /*scale*/) const {
  place.text = {place.rect.col, place.rect.row, TextWidth(control_.Caption()), 1};
}

void LabelView::Paint(const Canvas& canvas, const ControlPlace& place, const FormView& /*window*/,
                      bool /*focused*/) const {
  canvas.Put(place.text.col, place.text.row, WideText(control_.Caption()));
}

}  // namespace toolkit::tty
