#include "hint_line.h"

#include "toolkit/extctrls.h"
#include "toolkit/stdctrls.h"

namespace toolkit::tty {

std::wstring WindowHint(const TControl* focused, bool clipped) {
  std::wstring_view keys = kNoFocusHint;
  if (dynamic_cast<const TRadioGroup*>(focused) != nullptr) keys = kAnswersHint;
  if (dynamic_cast<const TButton*>(focused) != nullptr) keys = kButtonHint;
  std::wstring line = clipped ? L" " + std::wstring(kClippedNote) : std::wstring();
  return line + L" " + std::wstring(keys);
}

std::wstring NoticeHint() { return L" " + std::wstring(kNoticeHint); }

}  // namespace toolkit::tty
