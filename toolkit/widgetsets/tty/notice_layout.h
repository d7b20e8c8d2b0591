// The modal notice: a box centred on the screen with the application title on
// its top line, the text, and an OK button.
#pragma once

#include <string>

#include "cell_geometry.h"
#include "toolkit/types.h"

namespace toolkit::tty {

struct NoticeText {
  std::wstring title;
  std::wstring text;
};

struct NoticeLayout {
  CellRect frame;      // on the screen
  CellRect close_box;  // "[x]" on the title line, on the screen
  CellRect ok;         // the OK button, on the screen
};

NoticeLayout LayOutNotice(const NoticeText& notice, TSize area);

inline constexpr std::wstring_view kOkButton = L"[ OK ]";
inline constexpr std::wstring_view kCloseBox = L"[x]";

}  // namespace toolkit::tty
