// What the terminal's bytes mean, however they are cut into reads: several
// events in one read, one event over several reads, a stray start of a
// sequence that must not swallow the keys after it.
#include "input_decoder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "mouse_reports.h"

namespace toolkit::tty {

void PrintTo(const InputEvent& event, std::ostream* out) {
  // kKinds is indexed by the kind's value, so its order must match the kinds' order.
  static const char* const kKinds[] = {"Key", "Press", "Release", "Resize"};
  *out << kKinds[static_cast<int>(event.kind)] << "(" << event.code << " at " << event.col << "," << event.row << ")";
}

namespace {

// A read, or (kWaitRanOut) the moment the rest of a sequence is given up on.
const std::string kWaitRanOut;

struct Stream {
  std::string name;
  std::vector<std::string> reads;
  std::vector<InputEvent> events;
  friend void PrintTo(const Stream& stream, std::ostream* out) { *out << stream.name; }
};

const InputEvent kTab = InputEvent::Key('\t');
const InputEvent kEnter = InputEvent::Key('\r');
const InputEvent kEscape = InputEvent::Key(kEscapeKey);

using mouse_reports::SgrClick;
using mouse_reports::X10;
using mouse_reports::X10Click;

// A click is a press of button 0 followed by a release at the same cell. This is what each
// X10Click and SgrClick case expects.
std::vector<InputEvent> Click(int col, int row) {
  return {InputEvent::Press(0, col, row), InputEvent::Release(col, row)};
}
// Concatenates the parts in order, for reads that carry several events.
std::vector<InputEvent> Join(std::vector<std::vector<InputEvent>> parts) {
  std::vector<InputEvent> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The bytes of a sequence whose parameters go on too long, as keys.
std::vector<InputEvent> Overlong() {
  // Forty parameter digits make this no sequence. Every byte of it comes out as its own key,
  // starting with the escape.
  std::vector<InputEvent> keys{kEscape, InputEvent::Key('[')};
  keys.insert(keys.end(), 40, InputEvent::Key('1'));
  keys.push_back(InputEvent::Key('A'));
  return keys;
}

class InputStreams : public ::testing::TestWithParam<Stream> {};

TEST_P(InputStreams, DecodeToTheEventsInOrder) {
  InputDecoder decoder;
  std::vector<InputEvent> events;
  for (const std::string& read : GetParam().reads) {
    // Feed never gets an empty read. The empty kWaitRanOut calls GiveUp instead, which turns any
    // held partial sequence into its keys.
    const std::vector<InputEvent> decoded = read.empty() ? decoder.GiveUp() : decoder.Feed(read);
    events.insert(events.end(), decoded.begin(), decoded.end());
  }
  EXPECT_EQ(events, GetParam().events);
  // Every case ends with a complete event or a give-up. Any byte still held means the decoder
  // swallowed something.
  EXPECT_FALSE(decoder.Waiting()) << "bytes left over at the end";
}

// SGR reports count cells from 1 and events count from 0, so columns 11, row 6 split over two
// reads becomes one press at 10, 5. A split report yields its event only once the last piece
// arrives. A prefix followed by Tab and Enter is no report, so its bytes are keys. Unknown
// sequences vanish whole but keep what follows. A wheel report is a press of button 64, and motion
// gives no event. A malformed byte becomes the replacement key 0xFFFD, and the next key is kept.
INSTANTIATE_TEST_SUITE_P(
    Decoder, InputStreams,
    ::testing::Values(
        Stream{
            "KeysInOneRead",
            {"a \t\r\n\x17"},
            {InputEvent::Key('a'), InputEvent::Key(' '), kTab, kEnter, InputEvent::Key('\n'), InputEvent::Key(0x17)}},
        Stream{"CursorKeysNormalAndApplicationMode",
               {"\x1b[A\x1b[B\x1bOC\x1bOD\x1b[Z\x1bOM\x1b[1;2A"},
               {InputEvent::Key(kKeyUp), InputEvent::Key(kKeyDown), InputEvent::Key(kKeyRight),
                InputEvent::Key(kKeyLeft), InputEvent::Key(kKeyBackTab), kEnter, InputEvent::Key(kKeyUp)}},
        Stream{"X10PressAndRelease", {X10Click(10, 5)}, Click(10, 5)},
        Stream{"X10FarCells", {X10Click(200, 100)}, Click(200, 100)},
        Stream{"SgrPressAndRelease", {SgrClick(10, 5)}, Click(10, 5)},
        Stream{"SgrFarCells", {SgrClick(499, 299)}, Click(499, 299)},
        Stream{"TwoClicksInOneRead", {X10Click(3, 4) + X10Click(50, 20)}, Join({Click(3, 4), Click(50, 20)})},
        Stream{"ClickThenTabAndEnterInOneRead", {SgrClick(3, 4) + "\t\r"}, Join({Click(3, 4), {kTab, kEnter}})},
        Stream{"KeyAfterAMouseReport", {X10(0, 7, 8) + "q"}, {InputEvent::Press(0, 7, 8), InputEvent::Key('q')}},
        Stream{"SgrSplitOverTwoReads", {"\x1b[<0;1", "1;6M"}, {InputEvent::Press(0, 10, 5)}},
        Stream{"X10SplitOverThreeReads", {"\x1b", "[M ", "+&"}, {InputEvent::Press(0, 10, 5)}},
        Stream{"X10SplitInsideItsCell",
               {X10Click(1, 1).substr(0, 5), X10Click(1, 1).substr(5) + "\t"},
               Join({Click(1, 1), {kTab}})},
        Stream{"CharacterSplitOverTwoReads", {"\xc3", "\xbc"}, {InputEvent::Key(0xFC)}},
        Stream{"BareMousePrefixCountsAsItsKeysOnceTheWaitRunsOut",
               {"\x1b[M", kWaitRanOut, "abc"},
               {kEscape, InputEvent::Key('['), InputEvent::Key('M'), InputEvent::Key('a'), InputEvent::Key('b'),
                InputEvent::Key('c')}},
        Stream{"MousePrefixFollowedByAControlKeyIsNoReport",
               {"\x1b[M\t\r"},
               {kEscape, InputEvent::Key('['), InputEvent::Key('M'), kTab, kEnter}},
        Stream{"LoneEscapeOnceTheWaitRunsOut", {"\x1b", kWaitRanOut}, {kEscape}},
        Stream{"EscapeBeforeAnOrdinaryKey", {"\x1bx"}, {kEscape, InputEvent::Key('x')}},
        Stream{"UnknownSequencesMeanNothingAndKeepWhatFollows",
               {"\x1b[15~a\x1bOPb"},
               {InputEvent::Key('a'), InputEvent::Key('b')}},
        Stream{"WheelIsAPressOfItsOwnButtonAndMotionIsNothing",
               {"\x1b[<64;5;5M\x1b[<32;6;6M"},
               {InputEvent::Press(64, 4, 4)}},
        Stream{"MalformedBytesAreReplacementKeys",
               {"\xff"
                "a"},
               {InputEvent::Key(0xFFFD), InputEvent::Key('a')}},
        Stream{"OverlongParametersAreNoSequence", {"\x1b[" + std::string(40, '1') + "A"}, Overlong()}),
    [](const auto& info) { return info.param.name; });

}  // namespace

}  // namespace toolkit::tty
