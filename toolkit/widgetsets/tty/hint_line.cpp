#include "hint_line.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

#include "control_view.h"
#include "text.h"
#include "toolkit/platform/translation.h"

namespace toolkit::tty {

namespace {

constexpr std::size_t kMargin = 1;   // the space the line starts with
constexpr std::size_t kNoteGap = 1;  // between the note and the first hint
constexpr std::size_t kHintGap = 2;  // between two hints

// The line with the pieces marked `shown`; the first piece may be the note.
std::wstring LineOf(const std::vector<KeyHint>& pieces, const std::vector<bool>& shown, bool first_is_note) {
  std::wstring line(kMargin, L' ');
  bool after_note = false;
  bool first = true;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (!shown[i]) continue;
    if (!first) line.append(after_note ? kNoteGap : kHintGap, L' ');
    line += pieces[i].text;
    after_note = first_is_note && i == 0;
    first = false;
  }
  return line;
}

}  // namespace

// The note tells why the window shows only in part, which the player sees
// anyway from its frame running off the screen: it ranks below the keys no
// player guesses, above every other.
std::wstring FitKeyLine(const std::wstring& note, const std::vector<KeyHint>& hints, int width) {
  std::vector<KeyHint> pieces;
  if (!note.empty()) pieces.push_back({note, HintNeed::kMore});
  pieces.insert(pieces.end(), hints.begin(), hints.end());
  std::vector<std::size_t> by_need(pieces.size());
  std::iota(by_need.begin(), by_need.end(), std::size_t{0});
  std::stable_sort(by_need.begin(), by_need.end(),
                   [&pieces](std::size_t a, std::size_t b) { return pieces[a].need > pieces[b].need; });
  std::vector<bool> shown(pieces.size(), false);
  for (const std::size_t index : by_need) {
    shown[index] = true;
    if (TextWidth(LineOf(pieces, shown, !note.empty())) > width) shown[index] = false;
  }
  return LineOf(pieces, shown, !note.empty());
}

std::wstring WindowHint(const ControlView* focused, bool clipped, int width) {
  return FitKeyLine(clipped ? ClippedNote() : std::wstring(),
                    focused != nullptr ? focused->KeysHints() : NoFocusHints(), width);
}

// TRANSLATORS: each hint of the terminal's bottom line is shown whole or not
// at all; a terminal too narrow for every hint leaves some out.
KeyHint NextControlHint() { return {WideText(Tr("Tab: next")), HintNeed::kLess}; }

// Closing ranks last: Ctrl+C ends a terminal program as well, and a program
// comes to its end without it.
KeyHint CloseWindowHint() { return {WideText(Tr("Ctrl+W: close window")), HintNeed::kLeast}; }

std::vector<KeyHint> NoFocusHints() { return {CloseWindowHint()}; }

// TRANSLATORS: a window larger than the terminal shows only in part; this
// note starts the terminal's bottom line, before the keys.
std::wstring ClippedNote() { return WideText(Tr("(cut off)")); }

std::wstring NoticeHint(int width) { return FitKeyLine({}, {{WideText(Tr("Enter or Esc: OK"))}}, width); }

}  // namespace toolkit::tty
