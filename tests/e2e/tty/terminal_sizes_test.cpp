// The quiz in terminals of common sizes, played through tmux: from 80 x 24
// up every window, notice and the result view shows whole; below that the
// window is cut off and scrolls, and every text, the result sentence
// included, can still be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tmux_terminal.h"

namespace {

// The three windows' answers in screen order; "ein Pilz " keeps its trailing space exactly as it
// is drawn.
const std::vector<std::vector<std::string>> kAnswers{
    {"eine Augenerkrankung", "ein Fahrzeug", "eine Schwellung im Gesicht", "ein Molekül"},
    {"ein Tier", "eine Pflanze", "ein Pilz ", "ein Phantasiewesen"},
    {"als Nahrungsmittelzusatz", "als Halbleiterbaustein", "als Isolierung", "als Treibstoff für Motoren"}};
const std::vector<std::string> kQuestions{"Was ist ein Glaukom?", "Was ist ein Axolotl?", "Wozu wird Coltan benötigt?"};
// The top edges of the three windows' frames, each with its own title.
const std::vector<std::string> kWindowTops{"┌─ Form1 ─", "┌─ Form2 ─", "┌─ Form3 ─"};
constexpr const char* kNoticeTop = "┌─ project1 ─";
// The hint for the answers group; the button hint below replaces it once Tab moves focus there.
// Both are checked only at sizes where everything fits.
constexpr const char* kAnswersHint = " Up/Down: answer  Space: choose  Tab: next  Ctrl+W: close window";
constexpr const char* kButtonHint = " Enter/Space: press the button  Tab: next  Ctrl+W: close window";
constexpr const char* kCutOff = "(cut off)";
// Every window is answered with nothing chosen, so the score is 0.
constexpr const char* kResult = "Sie haben 0 Punkte erreicht!";

bool Shows(const std::string& screen, const std::string& text) { return screen.find(text) != std::string::npos; }

// The question and its answers are on screen, whole.
bool ShowsQuestion(const std::string& screen, int window) {
  // The question is sought with "─ " before it and a space after, as text set into a frame line,
  // so a shortened question does not match.
  if (!Shows(screen, "─ " + kQuestions[window] + " ")) return false;
  for (const std::string& answer : kAnswers[window]) {
    if (!Shows(screen, "( ) " + answer)) return false;
  }
  return true;
}

// The window shows whole: its frame, top to bottom, and its close box.
bool ShowsWindowWhole(const std::string& screen, int window) {
  // "[x]─┐" is the close box at the frame's top right corner; with the cut-off marker absent,
  // nothing below is hidden either.
  return FrameHeight(screen, kWindowTops[window]) > 0 && Shows(screen, "[x]─┐") && ShowsQuestion(screen, window) &&
         !Shows(screen, kCutOff);
}

struct SizeCase {
  std::string name;
  int columns;
  int lines;
  bool whole;  // large enough for every window whole
  friend void PrintTo(const SizeCase& size, std::ostream* out) { *out << size.name; }
};

class TerminalSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(TerminalSizes, ShowTheQuestionsTheNoticesAndTheResultReadably) {
  const SizeCase& size = GetParam();
  // No extra environment, and the size taken from the case.
  TmuxTerminal terminal({{}, size.columns, size.lines});
  std::string screen;
  // Each window gets Tab then Enter with nothing chosen, so every notice reads "Falsch" and the
  // result is 0 points.
  for (int window = 0; window < 3; ++window) {
    // The focused answers scroll into view when the window is cut off.
    ASSERT_TRUE(terminal.WaitUntil([&](const std::string& s) { return ShowsQuestion(s, window); }, &screen))
        << "window " << window + 1 << "\n"
        << screen;
    if (size.whole) {
      EXPECT_TRUE(ShowsWindowWhole(screen, window)) << screen;
      EXPECT_TRUE(Shows(screen, "Button1")) << screen;
      EXPECT_TRUE(Shows(screen, kAnswersHint)) << screen;
    } else {
      EXPECT_TRUE(Shows(screen, kCutOff)) << screen;
    }
    // Tab moves focus from the answers to the button, which scrolls it into view where the window
    // is cut off.
    terminal.Keys({"Tab"});
    ASSERT_TRUE(terminal.WaitFor("Button1", &screen)) << "the button scrolls into view\n" << screen;
    if (size.whole) {
      EXPECT_TRUE(Shows(screen, kButtonHint)) << screen;
    }

    terminal.Keys({"Enter"});
    ASSERT_TRUE(terminal.WaitFor(kNoticeTop, &screen)) << screen;
    EXPECT_TRUE(Shows(screen, "Falsch")) << screen;
    EXPECT_TRUE(Shows(screen, "[ OK ]")) << screen;
    // The notice is 7 lines tall at every size, even where the window behind it is cut off.
    EXPECT_EQ(FrameHeight(screen, kNoticeTop), 7) << screen;
    terminal.Keys({"Enter"});
    ASSERT_TRUE(terminal.WaitUntil([](const std::string& s) { return !Shows(s, kNoticeTop); }, &screen)) << screen;
  }

  // The result sentence is scrolled into view where the window is cut off.
  ASSERT_TRUE(terminal.WaitFor(kResult, &screen)) << screen;
  if (size.whole) {
    // The result view is the first window again, now without its button.
    EXPECT_TRUE(ShowsWindowWhole(screen, 0)) << screen;
    EXPECT_FALSE(Shows(screen, "Button1")) << screen;
  }
  terminal.Keys({"C-w"});
  ASSERT_TRUE(terminal.WaitFor("quiz ended with status 0", &screen)) << screen;
}

// 80 x 24 is the smallest size where everything is whole; 60 x 20 and 40 x 12 are cut off.
INSTANTIATE_TEST_SUITE_P(Sizes, TerminalSizes,
                         ::testing::Values(SizeCase{"T80x24", 80, 24, true}, SizeCase{"T100x35", 100, 35, true},
                                           SizeCase{"T132x43", 132, 43, true}, SizeCase{"T60x20", 60, 20, false},
                                           SizeCase{"T40x12", 40, 12, false}),
                         [](const auto& info) { return info.param.name; });

TEST(TerminalSizes, ShrinkingTheTerminalRescalesAtOnceDuringAQuestionAndANotice) {
  TmuxTerminal terminal({{}, 120, 45});
  std::string screen;
  ASSERT_TRUE(terminal.WaitUntil([](const std::string& s) { return ShowsWindowWhole(s, 0); }, &screen)) << screen;
  // On 120 x 45 the first window's frame is 27 lines tall; at 80 x 24 it is 23.
  EXPECT_EQ(FrameHeight(screen, kWindowTops[0]), 27) << "full size on a large terminal\n" << screen;

  terminal.Resize(80, 24);
  ASSERT_TRUE(terminal.WaitUntil(
      [](const std::string& s) { return ShowsWindowWhole(s, 0) && FrameHeight(s, kWindowTops[0]) == 23; }, &screen))
      << screen;
  EXPECT_TRUE(Shows(screen, "Button1")) << screen;

  terminal.Resize(120, 45);
  ASSERT_TRUE(terminal.WaitUntil([](const std::string& s) { return FrameHeight(s, kWindowTops[0]) == 27; }, &screen))
      << screen;
  // Space chooses the first answer, which is right, so the notice will say "Korrekt".
  terminal.Keys({"Space", "Tab", "Enter"});
  ASSERT_TRUE(terminal.WaitFor(kNoticeTop, &screen)) << screen;
  terminal.Resize(80, 24);
  // The frame must drop from 27 to 23 lines while the notice stays open on top of it.
  ASSERT_TRUE(terminal.WaitUntil(
      [](const std::string& s) {
        return FrameHeight(s, kWindowTops[0]) == 23 && FrameHeight(s, kNoticeTop) == 7 && Shows(s, "Korrekt") &&
               Shows(s, "[ OK ]");
      },
      &screen))
      << "the window under the notice re-scales too\n"
      << screen;

  // Play goes on at the new size.
  terminal.Keys({"Enter"});
  ASSERT_TRUE(terminal.WaitUntil(
      [](const std::string& s) { return ShowsWindowWhole(s, 1) && FrameHeight(s, kWindowTops[1]) == 23; }, &screen))
      << screen;
  // The first answer of the second window is right too, so "Korrekt" follows.
  terminal.Keys({"Space", "Tab", "Enter"});
  ASSERT_TRUE(terminal.WaitFor("Korrekt", &screen)) << screen;
}

// LINES and COLUMNS left in the environment (from another terminal, or set
// by a shell) say nothing about this terminal: its own size counts, also
// after it changes.
TEST(TerminalSizes, TheRealSizeWinsOverLinesAndColumnsInTheEnvironment) {
  // The environment claims 80 x 24, but the terminal is 60 x 15; only the second matches how the
  // program draws.
  TmuxTerminal terminal({{"LINES=24", "COLUMNS=80"}, 60, 15});
  std::string screen;
  const auto cut_off_with_its_top_shown = [](const std::string& s) {
    return Shows(s, kCutOff) && FindOnScreen(s, kWindowTops[0]).second == 0;
  };
  EXPECT_TRUE(terminal.WaitUntil(cut_off_with_its_top_shown, &screen)) << screen;

  terminal.Resize(50, 12);
  EXPECT_TRUE(terminal.WaitUntil(
      [&](const std::string& s) { return cut_off_with_its_top_shown(s) && FindOnScreen(s, kCutOff).second == 11; },
      &screen))
      << screen;

  terminal.Resize(120, 45);
  // 27 lines is the full size for 120 x 45; a frame sized for the stale 80 x 24 would be 23.
  EXPECT_TRUE(terminal.WaitUntil([](const std::string& s) { return FrameHeight(s, kWindowTops[0]) == 27; }, &screen))
      << "drawn for 80 x 24 rather than 120 x 45\n"
      << screen;
}

TEST(TerminalSizes, ALongProgramNameLeavesTheNoticesTextAndOkOnScreen) {
  // A copy of the program with a 240-letter name; the notice's title here begins with it.
  const std::filesystem::path copy = std::filesystem::path(QUIZ_TEST_WORK_DIR) / std::string(240, 'q');
  std::filesystem::copy_file(QUIZ_PROGRAM, copy, std::filesystem::copy_options::overwrite_existing);
  // The destructor deletes the copy even when an ASSERT leaves the test early.
  struct RemovedAtEnd {
    std::filesystem::path path;
    ~RemovedAtEnd() { std::filesystem::remove(path); }
  } removed_at_end{copy};

  // The copy's path is started instead of the program itself.
  TmuxTerminal terminal({{}, 80, 24, copy.string()});
  std::string screen;
  ASSERT_TRUE(terminal.WaitFor(kQuestions[0], &screen)) << screen;
  // Tab, Enter with nothing chosen, so the notice says "Falsch".
  terminal.Keys({"Tab", "Enter"});
  ASSERT_TRUE(terminal.WaitFor("┌─ qqqq", &screen)) << screen;
  EXPECT_TRUE(Shows(screen, "Falsch")) << screen;
  EXPECT_TRUE(Shows(screen, "[ OK ]")) << screen;
  // The title is cut short with an ellipsis, so the frame keeps its right edge and close box.
  EXPECT_TRUE(Shows(screen, "q… ─")) << "the title is shortened\n" << screen;
  EXPECT_TRUE(Shows(screen, "[x]─┐")) << "the notice's right edge is on screen\n" << screen;
  // The notice keeps its 7 lines whatever its title's length.
  EXPECT_EQ(FrameHeight(screen, "┌─ qqqq"), 7) << screen;
  terminal.Keys({"Enter"});
  ASSERT_TRUE(terminal.WaitFor(kQuestions[1], &screen)) << screen;
}

}  // namespace
