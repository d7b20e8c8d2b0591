// A caption set into the top line of a frame: "┌ Caption ───┐". A window's
// title, a group's question and the notice's title are shown so.
#pragma once

#include <curses.h>

#include <string_view>

#include "canvas.h"
#include "cell_geometry.h"

namespace toolkit::tty {

void PutFrameCaption(const Canvas& canvas, const CellRect& frame, std::wstring_view caption, attr_t attributes);

// The width a frame needs to show a caption whole: a space each side of it,
// and the corner and one line of the frame before it and after it.
int FramedCaptionWidth(std::string_view utf8_caption);

}  // namespace toolkit::tty
