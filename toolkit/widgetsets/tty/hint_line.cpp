#include "hint_line.h"

#include "control_view.h"
#include "text.h"
#include "toolkit/translation.h"

namespace toolkit::tty {

std::wstring WindowHint(const ControlView* focused, bool clipped) {
  const std::wstring keys = focused != nullptr ? focused->KeysHint() : NoFocusHint();
  std::wstring line = clipped ? L" " + ClippedNote() : std::wstring();
  return line + L" " + keys;
}

std::wstring NoFocusHint() { return WideText(Tr("Ctrl+W: close window")); }

// TRANSLATORS: a window larger than the terminal shows only in part; the
// whole hint line, this note included, must fit 80 columns.
std::wstring ClippedNote() { return WideText(Tr("(cut off)")); }

std::wstring NoticeHint() { return L" " + WideText(Tr("Enter or Esc: OK")); }

}  // namespace toolkit::tty
