/*
 * Ties each control view to its window: construction registers it with a non-null window through
 * Adopt, and destruction removes it through Forget.
 */
#include "control_view.h"

#include "form_view.h"
#include "hint_line.h"

namespace toolkit::tty {

ControlView::ControlView(FormView* window, TControl& control) : window_(window), control_(control) {
  if (window_ != nullptr) window_->Adopt(*this);
}

ControlView::~ControlView() {
  if (window_ != nullptr) window_->Forget(*this);
}

std::vector<KeyHint> ControlView::KeysHints() const { return NoFocusHints(); }

}  // namespace toolkit::tty
