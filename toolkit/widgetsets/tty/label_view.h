// A label: its caption on one line from its top-left corner. It takes no
// focus and no input. Given a new text, or shown, it asks its window to
// reveal it: a window larger than the terminal scrolls to it.
#pragma once

#include "control_view.h"
#include "toolkit/platform/widgetset.h"

namespace toolkit {
class TLabel;
}

namespace toolkit::tty {

class LabelView : public LabelPeer, public ControlView {
 public:
  LabelView(FormView* window, TLabel& label);

  void SetCaption(const std::string& /*caption*/) override { Reveal(); }
  void SetVisible(bool /*visible*/) override { Reveal(); }

  void LayOut(ControlPlace& place, const CellScale& scale) const override;
  void Paint(const Canvas& canvas, const ControlPlace& place, bool focused) const override;

 private:
  void Reveal();

  TLabel& label_;
};

}  // namespace toolkit::tty
