#include "painter.h"

#include <string>

#include "text.h"
#include "toolkit/extctrls.h"
#include "toolkit/forms.h"
#include "toolkit/stdctrls.h"

namespace toolkit::tty {

namespace {

// A caption set into the top line of a frame: "┌ Caption ───┐".
void PutFrameCaption(const Canvas& canvas, const CellRect& frame, std::wstring_view caption, attr_t attributes) {
  if (caption.empty() || frame.width < 6) return;
  std::wstring shown = L" " + std::wstring(caption) + L" ";
  canvas.Inside({frame.col + 1, frame.row, frame.width - 2, 1}).Put(1, 0, shown, attributes);
}

void PaintRadioGroup(const Canvas& canvas, const TRadioGroup& group, const ControlPlace& place, bool focused) {
  canvas.Frame(place.rect);
  PutFrameCaption(canvas, place.rect, WideText(group.Caption()), A_NORMAL);
  const auto* view = dynamic_cast<const RadioGroupView*>(group.Peer());
  const int cursor = view != nullptr ? view->Cursor() : 0;
  const auto& items = group.Items();
  for (std::size_t i = 0; i < items.size() && i < place.answers.size(); ++i) {
    const CellRect& line = place.answers[i];
    const auto index = static_cast<int>(i);
    const std::wstring answer =
        std::wstring(index == group.ItemIndex() ? kChosenMark : kOpenMark) + WideText(items[i]);
    const attr_t attributes = focused && index == cursor ? A_REVERSE : A_NORMAL;
    canvas.Inside(line).Put(0, 0, answer, attributes);
  }
}

void PaintButton(const Canvas& canvas, const TButton& button, const ControlPlace& place, bool focused) {
  const std::wstring caption = WideText(button.Caption());
  const int inside = place.text.width - 2;
  const int before = (inside - TextWidth(caption)) / 2;
  const int after = inside - TextWidth(caption) - before;
  const std::wstring face = L"[" + std::wstring(before, L' ') + caption + std::wstring(after, L' ') + L"]";
  attr_t attributes = focused ? A_REVERSE : A_NORMAL;
  if (!button.Enabled()) attributes |= A_DIM;
  canvas.Put(place.text.col, place.text.row, face, attributes);
}

}  // namespace

void PaintWindow(const Canvas& screen, FormView& view, const WindowLayout& layout, TPoint origin, bool active) {
  const TForm& form = view.Form();
  const Canvas window = screen.Inside(layout.frame.Moved(origin.x, origin.y));
  window.Fill(layout.frame);
  window.Frame(layout.frame, active ? A_BOLD : A_NORMAL);
  PutFrameCaption(window, layout.frame, WideText(form.Caption()), active ? A_BOLD : A_NORMAL);
  window.Put(layout.close_box.col, layout.close_box.row, kCloseBox);

  const CellRect client{kFrameThickness, kFrameThickness, layout.frame.width - 2 * kFrameThickness,
                        layout.frame.height - 2 * kFrameThickness};
  // Controls are placed in the window's cells but must not draw over its frame.
  const Canvas controls =
      window.Inside(client).Inside({-kFrameThickness, -kFrameThickness, layout.frame.width, layout.frame.height});
  const TControl* focused = active ? view.Focused() : nullptr;
  for (const ControlPlace& place : layout.controls) {
    const bool has_focus = place.control == focused;
    if (const auto* group = dynamic_cast<const TRadioGroup*>(place.control)) {
      PaintRadioGroup(controls, *group, place, has_focus);
    } else if (const auto* button = dynamic_cast<const TButton*>(place.control)) {
      PaintButton(controls, *button, place, has_focus);
    } else {
      controls.Put(place.text.col, place.text.row, WideText(place.control->Caption()));
    }
  }
}

void PaintNotice(const Canvas& screen, const NoticeLayout& layout) {
  screen.Fill(layout.frame);
  if (layout.framed) {
    const Canvas box = screen.Inside(layout.frame);
    const CellRect frame{0, 0, layout.frame.width, layout.frame.height};
    box.Frame(frame, A_BOLD);
    PutFrameCaption(box, frame, layout.title, A_BOLD);
    screen.Put(layout.close_box.col, layout.close_box.row, kCloseBox);
  }
  for (const PlacedText& line : layout.lines) screen.Put(line.col, line.row, line.text);
  screen.Put(layout.ok.col, layout.ok.row, kOkButton, A_REVERSE);
}

}  // namespace toolkit::tty
