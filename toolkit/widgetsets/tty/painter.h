// Draws windows, the notice and the key hint line.
#pragma once

#include <string_view>

#include "canvas.h"
#include "form_view.h"
#include "notice_layout.h"
#include "window_layout.h"

namespace toolkit::tty {

// `active`: the window takes keyboard input, so its focus shows.
void PaintWindow(const Canvas& screen, FormView& view, const WindowLayout& layout, TPoint origin, bool active);

void PaintNotice(const Canvas& screen, const NoticeText& notice, const NoticeLayout& layout);

// The bottom line of the terminal, telling which keys do what.
void PaintHint(const Canvas& screen, int row, std::wstring_view hint);

}  // namespace toolkit::tty
