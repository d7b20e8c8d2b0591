// The modal notice: a box centred on the screen with the application title on
// its top line, the text, and an OK button. It always fits the screen: a
// title too wide is shortened with an ellipsis, a text too wide is broken
// into lines, and where lines run short the blank lines go first, then the
// frame, so the text and OK show down to a screen of one line.
#pragma once

#include <string>
#include <vector>

#include "cell_geometry.h"
#include "toolkit/types.h"

namespace toolkit::tty {

struct NoticeText {
  std::wstring title;
  std::wstring text;
};

// A text at a place on the screen.
struct PlacedText {
  int col = 0;
  int row = 0;
  std::wstring text;
};

struct NoticeLayout {
  CellRect frame;  // on the screen: the box, or the bare text and OK where there is no room for a box
  bool framed = false;
  std::wstring title;  // as it fits on the top line of the frame
  CellRect close_box;  // "[x]" on the top line; nowhere without a frame
  std::vector<PlacedText> lines;
  CellRect ok;  // the OK button, on the screen
};

NoticeLayout LayOutNotice(const NoticeText& notice, TSize area);

// The cell the terminal's cursor stands on while the notice shows: OK's
// first letter, on the one control that takes the keys.
TPoint NoticeCursorCell(const NoticeLayout& layout);

// `text` cut to `width` cells, its end replaced by "…" where it was cut.
std::wstring Shortened(std::wstring_view text, int width);

// `text` broken into lines of `width` cells at most, at spaces where it can.
std::vector<std::wstring> BrokenIntoLines(std::wstring_view text, int width);

inline constexpr std::wstring_view kOkButton = L"[ OK ]";
inline constexpr int kOkCaptionOffset = 2;

}  // namespace toolkit::tty
