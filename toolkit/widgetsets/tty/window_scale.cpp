#include "window_scale.h"

#include <string>

#include "text.h"
#include "toolkit/extctrls.h"
#include "toolkit/forms.h"

namespace toolkit::tty {

TSize TextSizeInPixels(std::string_view text) { return {TextWidth(WideText(text)) * kPixelsPerColumn, kPixelsPerRow}; }

namespace {

int Width(const std::string& utf8) { return TextWidth(WideText(utf8)); }

// A caption set into the top line of a frame takes a space each side, and
// the corner and one line of the frame stay before it and after it.
int FramedCaptionWidth(const std::string& caption) { return caption.empty() ? 0 : Width(caption) + 5; }

// What the control draws, and where.
CellRect Drawn(const ControlPlace& place) {
  return dynamic_cast<const TRadioGroup*>(place.control) != nullptr ? place.rect : place.text;
}

TextsWhole CheckGroup(const TRadioGroup& group, const ControlPlace& place) {
  TextsWhole whole{place.rect.width >= FramedCaptionWidth(group.Caption()), place.rect.height >= 2};
  const auto& items = group.Items();
  const auto mark_width = static_cast<int>(kOpenMark.size());
  for (std::size_t i = 0; i < place.answers.size(); ++i) {
    const CellRect& line = place.answers[i];
    if (i < items.size() && line.width < mark_width + Width(items[i])) whole.across = false;
    if (i > 0 && line.row <= place.answers[i - 1].row) whole.down = false;
  }
  return whole;
}

}  // namespace

TextsWhole CheckTexts(const TForm& form, const WindowLayout& layout) {
  const CellRect client{kFrameThickness, kFrameThickness, layout.frame.width - 2 * kFrameThickness,
                        layout.frame.height - 2 * kFrameThickness};
  TextsWhole whole{FramedCaptionWidth(form.Caption()) <= layout.close_box.col, true};
  for (std::size_t i = 0; i < layout.controls.size(); ++i) {
    const ControlPlace& place = layout.controls[i];
    if (const auto* group = dynamic_cast<const TRadioGroup*>(place.control)) {
      const TextsWhole inside = CheckGroup(*group, place);
      whole.across = whole.across && inside.across;
      whole.down = whole.down && inside.down;
    }
    const CellRect drawn = Drawn(place);
    whole.across = whole.across && drawn.col >= client.col && drawn.Right() <= client.Right();
    whole.down = whole.down && drawn.row >= client.row && drawn.Bottom() <= client.Bottom();
    // Controls drawn over one another hide each other's text; more room on
    // either axis may part them.
    for (std::size_t j = 0; j < i; ++j) {
      if (drawn.Overlaps(Drawn(layout.controls[j]))) whole = {false, false};
    }
  }
  return whole;
}

CellScale ScaleWindow(const TForm& form, TSize area) {
  const int width = form.ClientWidth();
  const int height = form.ClientHeight();
  // Across first, with all the lines of the full size, so that only the
  // columns decide; then down, at the columns found.
  const AxisScale full_down = AxisScale::Of(height, CellsAtFullSize(height, kPixelsPerRow), kPixelsPerRow);
  const int columns = CellsFor(width, kPixelsPerColumn, area.width - 2 * kFrameThickness, [&](int cells) {
    const CellScale scale{AxisScale::Of(width, cells, kPixelsPerColumn), full_down};
    return CheckTexts(form, LayOutWindow(form, scale)).across;
  });
  const AxisScale across = AxisScale::Of(width, columns, kPixelsPerColumn);
  const int lines = CellsFor(height, kPixelsPerRow, area.height - 2 * kFrameThickness, [&](int cells) {
    const CellScale scale{across, AxisScale::Of(height, cells, kPixelsPerRow)};
    return CheckTexts(form, LayOutWindow(form, scale)).down;
  });
  return {across, AxisScale::Of(height, lines, kPixelsPerRow)};
}

WindowLayout LayOutWindowIn(const TForm& form, TSize area) { return LayOutWindow(form, ScaleWindow(form, area)); }

}  // namespace toolkit::tty
