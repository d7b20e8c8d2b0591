#include "notice_layout.h"

#include <algorithm>

#include "text.h"

namespace toolkit::tty {

namespace {

constexpr int kSmallestInnerWidth = 24;
constexpr int kPadding = 3;  // blank cells between the frame and the text
constexpr int kHeight = 7;   // frame, blank, text, blank, OK, blank, frame

}  // namespace

NoticeLayout LayOutNotice(const NoticeText& notice, TSize area) {
  const int title_room = TextWidth(notice.title) + static_cast<int>(kCloseBox.size()) + 6;
  const int inner = std::max({kSmallestInnerWidth, TextWidth(notice.text) + 2 * kPadding, title_room});
  const int width = inner + 2;
  const CellRect frame{std::max(0, (area.width - width) / 2), std::max(0, (area.height - kHeight) / 2), width,
                       kHeight};
  const auto ok_width = static_cast<int>(kOkButton.size());
  const auto close_width = static_cast<int>(kCloseBox.size());
  return {frame,
          {frame.Right() - close_width - 2, frame.row, close_width, 1},
          {frame.col + (width - ok_width) / 2, frame.row + 4, ok_width, 1}};
}

}  // namespace toolkit::tty
