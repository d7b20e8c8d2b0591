/*
 * Lays the notice out for a screen area in one of three shapes: text and OK on one line for a
 * screen one line high, a frame with title, close box, text and OK where these fit, and otherwise
 * bare lines with OK below them. Text is broken at spaces or shortened with an ellipsis to fit.
 * Each shape is centred in the area and every rectangle is in the area's cells.
 */
#include "notice_layout.h"

#include <algorithm>

#include "text.h"
#include "window_layout.h"

namespace toolkit::tty {

namespace {

constexpr int kSmallestInnerWidth = 24;
constexpr int kPadding = 3;     // blank cells between the frame and the text, where there is room
constexpr int kTitleExtra = 6;  // around the title on the top line: corner, line, spaces, line before and after [x]
constexpr auto kOkWidth = static_cast<int>(kOkButton.size());
constexpr auto kCloseWidth = static_cast<int>(kCloseBox.size());

int WidestLine(const std::vector<std::wstring>& lines) {
  int widest = 0;
  for (const std::wstring& line : lines) widest = std::max(widest, TextWidth(line));
  return widest;
}

// The text and OK on one line, for a screen of one line.
NoticeLayout OnOneLine(const NoticeText& notice, TSize area) {
  NoticeLayout layout;
  // The text gets what is left after OK and the one space before it; a negative width becomes 0.
  const std::wstring text = Shortened(notice.text, std::max(0, area.width - kOkWidth - 1));
  const int text_width = TextWidth(text);
  const int width = text_width + 1 + kOkWidth;
  // The max keeps the frame at 0 where the area is narrower than the line, or 0 lines high.
  layout.frame = {std::max(0, (area.width - width) / 2), std::max(0, (area.height - 1) / 2), width, 1};
  layout.lines.push_back({layout.frame.col, layout.frame.row, text});
  layout.ok = {layout.frame.col + text_width + 1, layout.frame.row, kOkWidth, 1};
  return layout;
}

// The lines and OK below them, without a frame.
NoticeLayout Bare(const std::vector<std::wstring>& lines, TSize area) {
  NoticeLayout layout;
  // Lines past what the area holds above OK are dropped, so OK always keeps the last row.
  const int shown = std::min(static_cast<int>(lines.size()), area.height - 1);
  // At least as wide as OK, never wider than the area.
  const int width = std::min(area.width, std::max(kOkWidth, WidestLine(lines)));
  layout.frame = {std::max(0, (area.width - width) / 2), std::max(0, (area.height - shown - 1) / 2), width, shown + 1};
  for (int i = 0; i < shown; ++i) {
    layout.lines.push_back({layout.frame.col + (width - TextWidth(lines[i])) / 2, layout.frame.row + i, lines[i]});
  }
  layout.ok = {layout.frame.col + (width - kOkWidth) / 2, layout.frame.row + shown, kOkWidth, 1};
  return layout;
}

}  // namespace

// Keeps characters while they fit in width - 1 cells, leaving the last cell for the ellipsis:
// "abcdef" at width 4 gives "abc…". A width of 0 or less gives an empty string.
std::wstring Shortened(std::wstring_view text, int width) {
  if (TextWidth(text) <= width) return std::wstring(text);
  if (width <= 0) return {};
  std::wstring shortened;
  int used = 0;
  for (wchar_t character : text) {
    const int cells = TextWidth(std::wstring_view(&character, 1));
    if (used + cells > width - 1) break;
    shortened.push_back(character);
    used += cells;
  }
  return shortened + L"…";
}

// When a character makes the line too wide, it is broken at its last space, which is dropped; with
// no space past the first cell, the line ends before that character. At width 5, "ab cdef"
// overflows at "ab cde" and gives "ab" and "cdef".
std::vector<std::wstring> BrokenIntoLines(std::wstring_view text, int width) {
  std::vector<std::wstring> lines;
  std::wstring line;
  width = std::max(1, width);
  for (wchar_t character : text) {
    line.push_back(character);
    if (TextWidth(line) <= width) continue;
    const auto space = line.find_last_of(L' ');
    if (space != std::wstring::npos && space > 0) {
      lines.push_back(line.substr(0, space));
      line.erase(0, space + 1);
    } else {
      lines.push_back(line.substr(0, line.size() - 1));
      line.erase(0, line.size() - 1);
    }
  }
  // Empty text still gives one empty line.
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

NoticeLayout LayOutNotice(const NoticeText& notice, TSize area) {
  if (area.height <= 1) return OnOneLine(notice, area);
  const int text_width = TextWidth(notice.text);
  // The widest of the smallest inner width, the text with padding each side, and the title with
  // its close box; then 2 for the frame's sides.
  const int natural =
      std::max({kSmallestInnerWidth, text_width + 2 * kPadding, TextWidth(notice.title) + kCloseWidth + kTitleExtra}) +
      2;
  const int width = std::min(natural, area.width);
  const int inner = width - 2;
  // One blank cell each side at least, where the text must be broken.
  const std::vector<std::wstring> lines = BrokenIntoLines(notice.text, std::min(text_width, inner - 2));
  const auto count = static_cast<int>(lines.size());
  // Too narrow for OK, or too low for the lines plus the frame's top and bottom and OK's row: bare
  // lines, broken anew for the whole width.
  if (inner < kOkWidth || area.height < count + 3) return Bare(BrokenIntoLines(notice.text, area.width), area);

  const bool spacious = area.height >= count + 6;  // a blank line above the text, between it and OK, below OK
  const int blank = spacious ? 1 : 0;
  // With 2 lines and an area 8 high, 8 >= 2 + 6, so the frame is 2 + 3 + 3 = 8 high.
  const int height = count + 3 + 3 * blank;
  NoticeLayout layout;
  layout.framed = true;
  layout.frame = {std::max(0, (area.width - width) / 2), std::max(0, (area.height - height) / 2), width, height};
  layout.title = Shortened(notice.title, inner - kCloseWidth - kTitleExtra);
  layout.close_box = {layout.frame.Right() - kCloseWidth - 2, layout.frame.row, kCloseWidth, 1};
  const int first_row = layout.frame.row + 1 + blank;
  for (int i = 0; i < count; ++i) {
    layout.lines.push_back({layout.frame.col + 1 + (inner - TextWidth(lines[i])) / 2, first_row + i, lines[i]});
  }
  layout.ok = {layout.frame.col + (width - kOkWidth) / 2, first_row + count + blank, kOkWidth, 1};
  return layout;
}

// The cursor stands on OK's caption, kOkCaptionOffset cells into the button.
TPoint NoticeCursorCell(const NoticeLayout& layout) { return {layout.ok.col + kOkCaptionOffset, layout.ok.row}; }

}  // namespace toolkit::tty
