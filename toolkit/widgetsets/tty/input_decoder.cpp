#include "input_decoder.h"

#include <optional>

#include "toolkit/platform/utf8.h"

namespace toolkit::tty {

namespace {

// Longer than any sequence a terminal sends: a start that goes on longer is
// not one, and cannot keep later keys waiting.
constexpr std::size_t kLongestSequence = 32;

// What the bytes at one place hold.
struct Step {
  bool unfinished = false;  // the start of something whose rest has not come yet
  std::size_t length = 0;
  std::optional<InputEvent> event;  // none for a sequence that means nothing here
};

constexpr Step kUnfinished{true, 0, std::nullopt};

Step Event(std::size_t length, InputEvent event) { return {false, length, event}; }
Step Nothing(std::size_t length) { return {false, length, std::nullopt}; }
// An escape that turned out to start no sequence: it is the Escape key, and
// what follows it is read afresh.
Step LoneEscape() { return Event(1, InputEvent::Key(kEscapeKey)); }

bool Between(char byte, int low, int high) {
  const int value = static_cast<unsigned char>(byte);
  return value >= low && value <= high;
}

bool IsContinuationByte(char byte) { return Between(byte, 0x80, 0xBF); }

// The bytes a UTF-8 character starting with `lead` takes; 1 for a byte that
// starts none.
std::size_t Utf8Length(char lead) {
  if (Between(lead, 0xC2, 0xDF)) return 2;
  if (Between(lead, 0xE0, 0xEF)) return 3;
  if (Between(lead, 0xF0, 0xF4)) return 4;
  return 1;
}

Step Character(std::string_view bytes, std::size_t at) {
  const std::size_t length = Utf8Length(bytes[at]);
  if (at + length > bytes.size()) {
    bool all_continuations = true;
    for (std::size_t i = at + 1; i < bytes.size(); ++i) all_continuations &= IsContinuationByte(bytes[i]);
    if (all_continuations) return kUnfinished;
  }
  const Utf8Character character = DecodeUtf8(bytes, at);
  return Event(character.length, InputEvent::Key(static_cast<int>(character.code)));
}

// A mouse report's button byte (without its offset) and cell (from 0).
std::optional<InputEvent> MouseEvent(int button_byte, int col, int row, bool released) {
  constexpr int kMotion = 32;
  if ((button_byte & kMotion) != 0) return std::nullopt;
  if (released) return InputEvent::Release(col, row);
  return InputEvent::Press(button_byte & ~kMotion, col, row);
}

// ESC [ M b x y: the button and the cell, each a byte offset by 32 (the cell
// counted from 1). Release is button 3.
Step X10Report(std::string_view bytes, std::size_t at) {
  constexpr std::size_t kLength = 6;
  for (std::size_t i = at + 3; i < at + kLength; ++i) {
    if (i >= bytes.size()) return kUnfinished;
    if (!Between(bytes[i], 32, 255)) return LoneEscape();
  }
  const int button = static_cast<unsigned char>(bytes[at + 3]) - 32;
  const int col = static_cast<unsigned char>(bytes[at + 4]) - 33;
  const int row = static_cast<unsigned char>(bytes[at + 5]) - 33;
  constexpr int kWheel = 64;
  const bool released = (button & 3) == 3 && (button & kWheel) == 0;
  const std::optional<InputEvent> event = MouseEvent(released ? 0 : button, col, row, released);
  return event ? Event(kLength, *event) : Nothing(kLength);
}

// The parameters of ESC [ < b ; x ; y M (press) or ... m (release), with
// the cell counted from 1.
std::optional<InputEvent> SgrReport(std::string_view parameters, char final_byte) {
  if (final_byte != 'M' && final_byte != 'm') return std::nullopt;
  int numbers[3] = {0, 0, 0};
  std::size_t index = 0;
  for (const char byte : parameters.substr(1)) {
    if (byte == ';') {
      if (++index == 3) return std::nullopt;
    } else if (Between(byte, '0', '9') && numbers[index] < 100000) {
      numbers[index] = numbers[index] * 10 + (byte - '0');
    } else {
      return std::nullopt;
    }
  }
  if (index != 2 || numbers[1] < 1 || numbers[2] < 1) return std::nullopt;
  return MouseEvent(numbers[0], numbers[1] - 1, numbers[2] - 1, final_byte == 'm');
}

std::optional<InputEvent> CursorKey(char final_byte) {
  switch (final_byte) {
    case 'A':
      return InputEvent::Key(kKeyUp);
    case 'B':
      return InputEvent::Key(kKeyDown);
    case 'C':
      return InputEvent::Key(kKeyRight);
    case 'D':
      return InputEvent::Key(kKeyLeft);
    default:
      return std::nullopt;
  }
}

// ESC [ parameters intermediates final.
Step ControlSequence(std::string_view bytes, std::size_t at) {
  if (at + 2 >= bytes.size()) return kUnfinished;
  if (bytes[at + 2] == 'M') return X10Report(bytes, at);
  std::size_t end = at + 2;
  while (end < bytes.size() && Between(bytes[end], 0x30, 0x3F)) ++end;
  const std::size_t parameters_end = end;
  while (end < bytes.size() && Between(bytes[end], 0x20, 0x2F)) ++end;
  if (end - at >= kLongestSequence) return LoneEscape();
  if (end >= bytes.size()) return kUnfinished;
  if (!Between(bytes[end], 0x40, 0x7E)) return LoneEscape();
  const std::size_t length = end + 1 - at;
  const std::string_view parameters = bytes.substr(at + 2, parameters_end - (at + 2));
  const char final_byte = bytes[end];
  std::optional<InputEvent> event;
  if (!parameters.empty() && parameters.front() == '<') {
    event = SgrReport(parameters, final_byte);
  } else if (final_byte == 'Z') {
    event = InputEvent::Key(kKeyBackTab);
  } else {
    event = CursorKey(final_byte);
  }
  return event ? Event(length, *event) : Nothing(length);
}

// ESC O final: the cursor keys and the keypad's Enter in application mode.
Step SingleShift(std::string_view bytes, std::size_t at) {
  if (at + 2 >= bytes.size()) return kUnfinished;
  const char final_byte = bytes[at + 2];
  if (!Between(final_byte, 0x40, 0x7E)) return LoneEscape();
  if (final_byte == 'M') return Event(3, InputEvent::Key('\r'));
  const std::optional<InputEvent> event = CursorKey(final_byte);
  return event ? Event(3, *event) : Nothing(3);
}

Step Decode(std::string_view bytes, std::size_t at) {
  if (bytes[at] != kEscapeKey) return Character(bytes, at);
  if (at + 1 >= bytes.size()) return kUnfinished;
  if (bytes[at + 1] == '[') return ControlSequence(bytes, at);
  if (bytes[at + 1] == 'O') return SingleShift(bytes, at);
  return LoneEscape();
}

}  // namespace

std::vector<InputEvent> InputDecoder::Feed(std::string_view bytes) {
  held_back_.append(bytes);
  std::vector<InputEvent> events;
  std::size_t at = 0;
  while (at < held_back_.size()) {
    const Step step = Decode(held_back_, at);
    if (step.unfinished) break;
    if (step.event) events.push_back(*step.event);
    at += step.length;
  }
  held_back_.erase(0, at);
  return events;
}

std::vector<InputEvent> InputDecoder::GiveUp() {
  std::vector<InputEvent> keys;
  for (std::size_t at = 0; at < held_back_.size();) {
    const Utf8Character character = DecodeUtf8(held_back_, at);
    keys.push_back(InputEvent::Key(static_cast<int>(character.code)));
    at += character.length;
  }
  held_back_.clear();
  return keys;
}

}  // namespace toolkit::tty
