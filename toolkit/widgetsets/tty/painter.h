// Draws windows and the notice.
#pragma once

#include "canvas.h"
#include "form_view.h"
#include "notice_layout.h"
#include "window_layout.h"

namespace toolkit::tty {

// `active`: the window takes keyboard input, so its focus shows.
void PaintWindow(const Canvas& screen, FormView& view, const WindowLayout& layout, TPoint origin, bool active);

void PaintNotice(const Canvas& screen, const NoticeLayout& layout);

}  // namespace toolkit::tty
