// A label, and a control of any kind without a view of its own: its caption
// on one line from its top-left corner. It takes no focus and no input.
#pragma once

#include "control_view.h"

namespace toolkit::tty {

class LabelView : public ControlView {
 public:
  explicit LabelView(const TControl& control) : control_(control) {}

  void LayOut(ControlPlace& place, const CellScale& scale) const override;
  void Paint(const Canvas& canvas, const ControlPlace& place, const FormView& window, bool focused) const override;

 private:
  const TControl& control_;
};

}  // namespace toolkit::tty
