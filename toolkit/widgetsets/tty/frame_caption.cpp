/*
 * Draws a caption into a frame's top line and measures the width such a caption needs.
 */
#include "frame_caption.h"

#include <string>

#include "text.h"

namespace toolkit::tty {

void PutFrameCaption(const Canvas& canvas, const CellRect& frame, std::wstring_view caption, attr_t attributes) {
  // An empty caption draws nothing, and so does a frame under six cells wide.
  if (caption.empty() || frame.width < 6) return;
  std::wstring shown = L" " + std::wstring(caption) + L" ";
  canvas.Inside({frame.col + 1, frame.row, frame.width - 2, 1}).Put(1, 0, shown, attributes);
}

int FramedCaptionWidth(std::string_view utf8_caption) { return utf8_caption.empty() ? 0 : TextWidth(utf8_caption) + 5; }

}  // namespace toolkit::tty
