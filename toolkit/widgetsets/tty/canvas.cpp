#include "canvas.h"

#include <algorithm>
#include <cwchar>
#include <string>

#include "text.h"

namespace toolkit::tty {

namespace {

constexpr wchar_t kReplacement = 0xFFFD;

CellRect Intersection(const CellRect& a, const CellRect& b) {
  const int left = std::max(a.col, b.col);
  const int top = std::max(a.row, b.row);
  const int right = std::min(a.Right(), b.Right());
  const int bottom = std::min(a.Bottom(), b.Bottom());
  // Rects that do not meet give a zero width or height rather than a negative one, so Put then
  // draws nothing.
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// What an 8-bit terminal shows for a character its set lacks: the line
// drawing it offers (curses' alternate characters, ASCII where it has none).
chtype StandIn(wchar_t character) {
  switch (character) {
    case L'─':
      return ACS_HLINE;
    case L'│':
      return ACS_VLINE;
    case L'┌':
      return ACS_ULCORNER;
    case L'┐':
      return ACS_URCORNER;
    case L'└':
      return ACS_LLCORNER;
    case L'┘':
      return ACS_LRCORNER;
    case L'•':
      return ACS_BULLET;
    default:
      // Any other character the terminal cannot show becomes a plain question mark.
      return '?';
  }
}

void PutCharacter(int row, int col, wchar_t character) {
  if (CanShow(character)) {
    mvaddnwstr(row, col, &character, 1);
  } else {
    mvaddch(row, col, StandIn(character));
  }
}

}  // namespace

Canvas::Canvas(const CellRect& screen_area) : Canvas(screen_area, screen_area.col, screen_area.row) {}

Canvas::Canvas(const CellRect& clip, int origin_col, int origin_row)
    : clip_(clip), origin_col_(origin_col), origin_row_(origin_row) {}

Canvas Canvas::Inside(const CellRect& rect) const {
  // The rect is moved by this origin into screen cells. The new origin is its corner even where
  // the clip cuts that corner off.
  const CellRect on_screen = rect.Moved(origin_col_, origin_row_);
  return Canvas(Intersection(clip_, on_screen), on_screen.col, on_screen.row);
}

void Canvas::Put(int col, int row, std::wstring_view text, attr_t attributes) const {
  const int screen_row = origin_row_ + row;
  int screen_col = origin_col_ + col;
  // A row outside the clip draws nothing and leaves the attributes untouched.
  if (screen_row < clip_.row || screen_row >= clip_.Bottom()) return;
  attr_set(attributes, 0, nullptr);
  for (wchar_t character : text) {
    // A character the terminal's set lacks takes one cell, for its stand-in.
    int cells = CanShow(character) ? wcwidth(character) : 1;
    // wcwidth gives -1 for a non-printable character, which is then drawn as U+FFFD in one cell.
    if (cells < 0) {
      character = kReplacement;
      cells = 1;
    }
    // A character is drawn only if all its cells lie within the clip, so a two-cell character
    // straddling the edge is skipped, but the column still moves past it.
    if (screen_col >= clip_.col && screen_col + cells <= clip_.Right()) PutCharacter(screen_row, screen_col, character);
    screen_col += cells;
  }
  // Resetting the attributes keeps later curses output from inheriting these ones.
  attr_set(A_NORMAL, 0, nullptr);
}

void Canvas::Fill(const CellRect& rect) const {
  // Fill draws blanks with normal attributes; a negative width gives an empty line.
  const std::wstring blank(std::max(0, rect.width), L' ');
  for (int row = rect.row; row < rect.Bottom(); ++row) Put(rect.col, row, blank);
}

void Canvas::Frame(const CellRect& rect, attr_t attributes) const {
  // A frame needs two cells each way for its corners; anything smaller draws nothing.
  if (rect.width < 2 || rect.height < 2) return;
  const std::wstring line(rect.width - 2, L'─');
  Put(rect.col, rect.row, L"┌" + line + L"┐", attributes);
  for (int row = rect.row + 1; row < rect.Bottom() - 1; ++row) {
    Put(rect.col, row, L"│", attributes);
    Put(rect.Right() - 1, row, L"│", attributes);
  }
  Put(rect.col, rect.Bottom() - 1, L"└" + line + L"┘", attributes);
}

}  // namespace toolkit::tty
