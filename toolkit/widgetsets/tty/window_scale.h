// The scale a window is drawn at: it fills the screen area it is given, up to
// its full size, and is never squeezed so far that a text would be cut: the
// title, a group's question and answers, a button's caption, a label's text.
// A window that cannot shrink to the area is drawn at the smallest scale that
// keeps its texts whole and scrolls (see window_placement.h).
#pragma once

#include <string_view>

#include "cell_geometry.h"
#include "control_view.h"
#include "form_view.h"
#include "window_layout.h"

namespace toolkit::tty {

// How large a text is, in the pixels of a window's full size: one cell a
// character. The core lays out labels and answers with it; where a window is
// drawn smaller, the scale still gives each text the cells it needs.
TSize TextSizeInPixels(std::string_view text);

// Whether a layout keeps every text whole (see TextsWhole).
TextsWhole CheckTexts(const TForm& form, const WindowLayout& layout);

// The scale for a screen area of `area` cells, frame included.
CellScale ScaleWindow(const FormView& window, TSize area);

// The window laid out at that scale.
WindowLayout LayOutWindowIn(const FormView& window, TSize area);

}  // namespace toolkit::tty
