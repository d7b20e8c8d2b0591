/*
 * Draws a window or the notice over what is already on the canvas. Each function blanks its
 * rectangle first, so nothing below shows through, then draws the frame, caption and close box,
 * then the contents on top. PaintWindow works in the window's own cells and gives its controls a
 * canvas clipped to the inside of the frame. PaintNotice works in screen cells, just as
 * LayOutNotice placed them.
 */
#include "painter.h"

#include "control_view.h"
#include "frame_caption.h"
#include "text.h"
#include "toolkit/forms.h"

namespace toolkit::tty {

void PaintWindow(const Canvas& screen, FormView& view, bool active) {
  const TForm& form = view.Form();
  const WindowLayout& layout = view.Layout();
  const Canvas window = screen.Inside(layout.frame.Moved(view.Origin().x, view.Origin().y));
  window.Fill(layout.frame);
  window.Frame(layout.frame, active ? A_BOLD : A_NORMAL);
  PutFrameCaption(window, layout.frame, WideText(form.Caption()), active ? A_BOLD : A_NORMAL);
  window.Put(layout.close_box.col, layout.close_box.row, kCloseBox);

  // The window's inside, one frame thickness in from each edge.
  const CellRect client{kFrameThickness, kFrameThickness, layout.frame.width - 2 * kFrameThickness,
                        layout.frame.height - 2 * kFrameThickness};
  // Controls are placed in the window's cells but must not draw over its frame.
  const Canvas controls =
      window.Inside(client).Inside({-kFrameThickness, -kFrameThickness, layout.frame.width, layout.frame.height});
  // Only the active window marks a control as focused; for any other window no control matches a
  // null pointer.
  const TControl* focused = active ? view.Focused() : nullptr;
  for (const ControlPlace& place : layout.controls) place.view->Paint(controls, place, place.control == focused);
}

void PaintNotice(const Canvas& screen, const NoticeLayout& layout) {
  screen.Fill(layout.frame);
  if (layout.framed) {
    const Canvas box = screen.Inside(layout.frame);
    // The box canvas starts at the notice's corner, so its frame is drawn from 0,0 at the notice's
    // full size.
    const CellRect frame{0, 0, layout.frame.width, layout.frame.height};
    box.Frame(frame, A_BOLD);
    PutFrameCaption(box, frame, layout.title, A_BOLD);
    screen.Put(layout.close_box.col, layout.close_box.row, kCloseBox);
  }
  // The text and OK are drawn whether or not there is a frame, so a notice squeezed to bare lines
  // still shows them.
  for (const PlacedText& line : layout.lines) screen.Put(line.col, line.row, line.text);
  screen.Put(layout.ok.col, layout.ok.row, kOkButton, A_REVERSE);
}

}  // namespace toolkit::tty
