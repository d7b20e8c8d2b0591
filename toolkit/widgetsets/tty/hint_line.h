// The bottom line of the screen: what the keys do now. It names only keys
// that do something where the focus is. Each control's view says what the
// keys do on it (ControlView::KeysHints), one hint a key, each ranked by how
// much the player needs it; a terminal too narrow for them all shows the
// hints it has room for, whole, and leaves out the least needed first.
#pragma once

#include <string>
#include <vector>

namespace toolkit::tty {

class ControlView;

// How much the player needs to know a hint; a narrow line keeps the more
// needed ones.
enum class HintNeed {
  kLeast,  // a way out that the player has otherwise too
  kLess,   // a way on that a click, or a guess, also finds
  kMore,   // a key that a player guesses, but is told better
  kMost,   // a key that no player guesses and the program cannot be used without
};

struct KeyHint {
  std::wstring text;
  HintNeed need = HintNeed::kMost;
};

// The line for `width` columns: a space, then `note` unless it is empty, a
// space, then the hints in the order given, two spaces apart. Where they do
// not all fit, they are taken by need, most needed first (in the order given
// among equals, the note first), each where it still fits; one that does not
// is left out whole, never cut. The note is needed as a kMore hint.
std::wstring FitKeyLine(const std::wstring& note, const std::vector<KeyHint>& hints, int width);

// The hints every window has, in the player's language: Tab goes to the
// next control, and Ctrl+W closes the window.
KeyHint NextControlHint();
KeyHint CloseWindowHint();

// What the keys do where nothing takes them but the window.
std::vector<KeyHint> NoFocusHints();

// The note before the keys on a window larger than the terminal.
std::wstring ClippedNote();

// The line under a window whose `focused` control's view (none: nullptr)
// takes the keys, `width` columns wide; `clipped`: the window is larger than
// the terminal.
std::wstring WindowHint(const ControlView* focused, bool clipped, int width);

std::wstring NoticeHint(int width);

}  // namespace toolkit::tty
