// Turns the bytes a terminal sends into keys and mouse reports. A read may
// hold several of them, or only the start of one: everything is decoded in
// order, and an unfinished sequence is held back until its rest arrives or
// the caller decides that it will not come.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace toolkit::tty {

// Keys that are no character: above Unicode's range, so they never meet one.
enum NamedKey : int {
  kKeyUp = 0x110000,
  kKeyDown,
  kKeyLeft,
  kKeyRight,
  kKeyBackTab,  // Shift+Tab
};

inline constexpr int kEscapeKey = 27;

struct InputEvent {
  enum class Kind {
    Key,      // `code`: a character (Unicode code point, control characters included) or a NamedKey
    Press,    // a mouse button went down on the cell `col`, `row` (from 0); `code`: the button, 0 the left one
    Release,  // a mouse button came up on that cell
    Resize,   // the terminal changed its size (not from the bytes: the terminal reports it)
  };
  Kind kind = Kind::Key;
  int code = 0;
  int col = 0;
  int row = 0;

  static InputEvent Key(int code) { return {Kind::Key, code, 0, 0}; }
  static InputEvent Press(int button, int col, int row) { return {Kind::Press, button, col, row}; }
  static InputEvent Release(int col, int row) { return {Kind::Release, 0, col, row}; }
  bool operator==(const InputEvent&) const = default;
};

class InputDecoder {
 public:
  // The events that `bytes`, after whatever was held back, complete, in order.
  std::vector<InputEvent> Feed(std::string_view bytes);

  // True while the start of a sequence waits for its rest.
  bool Waiting() const { return !held_back_.empty(); }

  // The rest did not come: the held-back bytes count as the keys they are.
  std::vector<InputEvent> GiveUp();

 private:
  std::string held_back_;
};

}  // namespace toolkit::tty
