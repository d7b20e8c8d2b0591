#include "hint_line.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

#include "control_view.h"
#include "text.h"
#include "toolkit/translation.h"

namespace toolkit::tty {

namespace {

constexpr int kMargin = 1;   // the space the line starts with
constexpr int kNoteGap = 1;  // between the note and the first hint
constexpr int kHintGap = 2;  // between two hints

}  // namespace

// The width of the line does not depend on which hints are shown, only on
// how many: the first after the note takes one space before it, every other
// two.
std::wstring FitKeyLine(const std::wstring& note, const std::vector<KeyHint>& hints, int width) {
  int used = kMargin;
  const bool with_note = !note.empty() && used + TextWidth(note) <= width;
  if (with_note) used += TextWidth(note);

  std::vector<std::size_t> by_need(hints.size());
  std::iota(by_need.begin(), by_need.end(), std::size_t{0});
  std::stable_sort(by_need.begin(), by_need.end(),
                   [&hints](std::size_t a, std::size_t b) { return hints[a].need > hints[b].need; });
  std::vector<bool> shown(hints.size(), false);
  int shown_count = 0;
  for (const std::size_t index : by_need) {
    const int gap = shown_count > 0 ? kHintGap : (with_note ? kNoteGap : 0);
    const int needs = gap + TextWidth(hints[index].text);
    if (used + needs > width) continue;
    used += needs;
    shown[index] = true;
    ++shown_count;
  }

  std::wstring line(kMargin, L' ');
  if (with_note) line += note;
  bool first = true;
  for (std::size_t i = 0; i < hints.size(); ++i) {
    if (!shown[i]) continue;
    line.append(static_cast<std::size_t>(first ? (with_note ? kNoteGap : 0) : kHintGap), L' ');
    line += hints[i].text;
    first = false;
  }
  return line;
}

std::wstring WindowHint(const ControlView* focused, bool clipped, int width) {
  return FitKeyLine(clipped ? ClippedNote() : std::wstring(), focused != nullptr ? focused->KeysHints() : NoFocusHints(),
                    width);
}

// TRANSLATORS: each hint of the terminal's bottom line is shown whole or not
// at all; a terminal too narrow for every hint leaves some out.
KeyHint NextControlHint() { return {WideText(Tr("Tab: next")), HintNeed::kLess}; }

// Closing ranks last: Ctrl+C ends a terminal program as well, and the quiz
// comes to its end without it.
KeyHint CloseWindowHint() { return {WideText(Tr("Ctrl+W: close window")), HintNeed::kLeast}; }

std::vector<KeyHint> NoFocusHints() { return {CloseWindowHint()}; }

// TRANSLATORS: a window larger than the terminal shows only in part; this
// note starts the terminal's bottom line, before the keys.
std::wstring ClippedNote() { return WideText(Tr("(cut off)")); }

std::wstring NoticeHint(int width) { return FitKeyLine({}, {{WideText(Tr("Enter or Esc: OK"))}}, width); }

}  // namespace toolkit::tty
