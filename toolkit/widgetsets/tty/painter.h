// Draws windows and the notice.
#pragma once

#include "canvas.h"
#include "form_view.h"
#include "notice_layout.h"

namespace toolkit::tty {

// As the window's view last laid it out. `active`: the window takes keyboard
// input, so its focus shows.
void PaintWindow(const Canvas& screen, FormView& view, bool active);

void PaintNotice(const Canvas& screen, const NoticeLayout& layout);

}  // namespace toolkit::tty
