#include "hint_line.h"

#include "control_view.h"

namespace toolkit::tty {

std::wstring WindowHint(const ControlView* focused, bool clipped) {
  const std::wstring_view keys = focused != nullptr ? focused->KeysHint() : kNoFocusHint;
  std::wstring line = clipped ? L" " + std::wstring(kClippedNote) : std::wstring();
  return line + L" " + std::wstring(keys);
}

std::wstring NoticeHint() { return L" " + std::wstring(kNoticeHint); }

}  // namespace toolkit::tty
