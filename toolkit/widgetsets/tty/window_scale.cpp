#include "window_scale.h"

#include <string_view>

#include "frame_caption.h"
#include "text.h"
#include "toolkit/forms.h"

namespace toolkit::tty {

namespace {

bool Inside(const TControl& control, const TControl& container) {
  for (const TControl* parent = control.Parent(); parent != nullptr; parent = parent->Parent()) {
    if (parent == &container) return true;
  }
  return false;
}

}  // namespace

TSize TextSizeInPixels(std::string_view text) { return {TextWidth(text) * kPixelsPerColumn, kPixelsPerRow}; }

TextsWhole CheckTexts(const TForm& form, const WindowLayout& layout) {
  const CellRect client{kFrameThickness, kFrameThickness, layout.frame.width - 2 * kFrameThickness,
                        layout.frame.height - 2 * kFrameThickness};
  TextsWhole whole{FramedCaptionWidth(form.Caption()) <= layout.close_box.col, true};
  for (std::size_t i = 0; i < layout.controls.size(); ++i) {
    const ControlPlace& place = layout.controls[i];
    const TextsWhole inside = place.view->CheckTexts(place);
    whole.across = whole.across && inside.across;
    whole.down = whole.down && inside.down;
    const CellRect drawn = place.view->Drawn(place);
    whole.across = whole.across && drawn.col >= client.col && drawn.Right() <= client.Right();
    whole.down = whole.down && drawn.row >= client.row && drawn.Bottom() <= client.Bottom();
    // Controls drawn over one another hide each other's text; more room on
    // either axis may part them. A control inside a group is drawn over the
    // group's inside and must only keep off its answers.
    for (std::size_t j = 0; j < i; ++j) {
      const ControlPlace& earlier = layout.controls[j];
      if (Inside(*place.control, *earlier.control)) {
        for (const CellRect& answer : earlier.answers) {
          if (drawn.Overlaps(answer)) whole = {false, false};
        }
      } else if (drawn.Overlaps(earlier.view->Drawn(earlier))) {
        whole = {false, false};
      }
    }
  }
  return whole;
}

CellScale ScaleWindow(const FormView& window, TSize area) {
  const TForm& form = window.Form();
  const int width = form.ClientWidth();
  const int height = form.ClientHeight();
  // Across first, with all the lines of the full size, so that only the
  // columns decide; then down, at the columns found.
  const AxisScale full_down = AxisScale::Of(height, CellsAtFullSize(height, kPixelsPerRow), kPixelsPerRow);
  const int columns = CellsFor(width, kPixelsPerColumn, area.width - 2 * kFrameThickness, [&](int cells) {
    const CellScale scale{AxisScale::Of(width, cells, kPixelsPerColumn), full_down};
    return CheckTexts(form, LayOutWindow(window, scale)).across;
  });
  const AxisScale across = AxisScale::Of(width, columns, kPixelsPerColumn);
  const int lines = CellsFor(height, kPixelsPerRow, area.height - 2 * kFrameThickness, [&](int cells) {
    const CellScale scale{across, AxisScale::Of(height, cells, kPixelsPerRow)};
    return CheckTexts(form, LayOutWindow(window, scale)).down;
  });
  return {across, AxisScale::Of(height, lines, kPixelsPerRow)};
}

WindowLayout LayOutWindowIn(const FormView& window, TSize area) {
  return LayOutWindow(window, ScaleWindow(window, area));
}

}  // namespace toolkit::tty
