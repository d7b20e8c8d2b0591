// The built program, played in a terminal without a display, the way a player
// would: reading the screen, pressing keys, clicking.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <ostream>
#include <string>
#include <vector>

#include "ended_cleanly.h"
#include "process_ticks.h"
#include "quiz_windows.h"
#include "tmux_terminal.h"

namespace {

// The first window's answers in screen order; the order test walks them top to bottom, and the
// result view's "(•) " mark is built from them by index.
const std::vector<std::string> kFirstAnswers = quiz_windows::Answers(quiz_windows::kWindows[0]);
const std::vector<std::string> kQuestions{quiz_windows::kWindows[0].question, quiz_windows::kWindows[1].question,
                                          quiz_windows::kWindows[2].question};
// The top edge of the notice's frame: it appearing means a notice opened, and it vanishing means
// the notice was dismissed.
constexpr const char* kNoticeTitle = "┌─ project1 ─";

bool Shows(const std::string& screen, const std::string& text) { return screen.find(text) != std::string::npos; }

// Answers the question on screen with the keyboard: the arrow keys to the
// answer, Space to choose it (none for -1), Tab to the button, Enter.
void AnswerWithKeys(const TmuxTerminal& terminal, int answer) {
  // One Down per step from the first answer. For example, answer 2 gives Down, Down, Space, Tab,
  // Enter, while -1 gives only Tab, Enter, so the button is pressed with nothing chosen.
  std::vector<std::string> keys(answer < 0 ? 0 : answer, "Down");
  if (answer >= 0) keys.push_back("Space");
  keys.insert(keys.end(), {"Tab", "Enter"});
  terminal.Keys(keys);
}

TEST(TerminalQuiz, StartsWithTheFirstQuestionAndItsAnswersInOrder) {
  TmuxTerminal terminal;
  std::string screen;
  // On failure, the screen read while waiting is printed, so a timeout shows what was drawn
  // instead.
  ASSERT_TRUE(terminal.WaitFor(kQuestions[0], &screen)) << screen;

  EXPECT_TRUE(Shows(screen, "┌─ Form1 ─")) << screen;
  EXPECT_TRUE(Shows(screen, "[x]")) << "the close control\n" << screen;
  // Each answer must sit on a line strictly below the one before it, so a swapped pair fails here.
  int previous_line = -1;
  for (const std::string& answer : kFirstAnswers) {
    const auto [column, line] = FindOnScreen(screen, "( ) " + answer);
    EXPECT_GT(line, previous_line) << answer << " out of order or missing\n" << screen;
    previous_line = line;
  }
  // No answer may be preselected; the filled mark appears only after Space or a click.
  EXPECT_FALSE(Shows(screen, "(•)")) << "an answer is chosen before the player chose one\n" << screen;
  EXPECT_TRUE(Shows(screen, "Button1")) << screen;
  EXPECT_FALSE(Shows(screen, "Label1")) << "the hidden label is drawn\n" << screen;
  EXPECT_TRUE(Shows(screen, "Ctrl+W: close window")) << "the hint line\n" << screen;
}

// Umlauts reach the screen as letters even where the program is started in a
// locale that is not UTF-8.
class TerminalLocale : public ::testing::TestWithParam<std::string> {};

TEST_P(TerminalLocale, ShowsUmlautsAsLetters) {
  TmuxTerminal terminal({GetParam()});
  std::string screen;
  ASSERT_TRUE(terminal.WaitFor(kQuestions[0], &screen)) << screen;
  EXPECT_TRUE(Shows(screen, "( ) ein Molekül")) << screen;
}

// Test names may not hold '=' or '.', so each name is the variable's name plus the kind of locale:
// "LANG=C.UTF-8" gives "LANGUtf8", "LC_ALL=C" gives "LC_ALLPlain" and "LANG=POSIX" gives
// "LANGPlain".
INSTANTIATE_TEST_SUITE_P(Settings, TerminalLocale, ::testing::Values("LANG=C.UTF-8", "LC_ALL=C", "LANG=POSIX"),
                         [](const auto& info) {
                           std::string name = info.param.substr(0, info.param.find('='));
                           return name + (info.param.find("UTF") != std::string::npos ? "Utf8" : "Plain");
                         });

TEST(TerminalQuiz, WaitsForInputWithoutUsingTheProcessor) {
  TmuxTerminal terminal;
  std::string screen;
  ASSERT_TRUE(terminal.WaitFor(kQuestions[0], &screen)) << screen;
  const int pid = terminal.ProgramPid();
  // Without a known process id, the tick count below would be read for the wrong process.
  ASSERT_GT(pid, 0);
  const long long before = ProcessorTicks(pid);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  // A program polling in a loop burns close to 100 ticks a second; a blocked
  // one none. The margin absorbs a stray redraw.
  EXPECT_LE(ProcessorTicks(pid) - before, 5);
}

// The TERM value to start under, and the words the error message must show right after the quoted
// type.
struct RefusedTerminal {
  std::string type;
  std::string reason;
  friend void PrintTo(const RefusedTerminal& refused, std::ostream* out) { *out << refused.type; }
};

class TerminalTypes : public ::testing::TestWithParam<RefusedTerminal> {};

// An unknown type, or one that cannot place the cursor: the player reads
// why, the program fails, and nothing is drawn.
TEST_P(TerminalTypes, AreReportedBeforeAnythingIsDrawn) {
  const RefusedTerminal& refused = GetParam();
  TmuxTerminal terminal({"TERM=" + refused.type});
  std::string screen;
  // "terminal settings " is the start of a line printed only once the program has ended, so by
  // then the error and the status line are on screen too.
  ASSERT_TRUE(terminal.WaitFor("terminal settings ", &screen)) << screen;
  EXPECT_TRUE(Shows(screen, "project1: error: this terminal cannot be used: its type TERM=\"" + refused.type + "\" " +
                                refused.reason))
      << screen;
  EXPECT_TRUE(Shows(screen, "quiz ended with status 1")) << screen;
  EXPECT_TRUE(Shows(screen, "terminal settings restored")) << screen;
  // Any frame line counts, so even a partly drawn window fails this check.
  EXPECT_FALSE(Shows(screen, "─")) << "a frame was drawn\n" << screen;
  EXPECT_FALSE(Shows(screen, "Form1")) << screen;
}

// A TERM value holds '-', which a test name may not, so each case is named by its kind instead.
INSTANTIATE_TEST_SUITE_P(Refused, TerminalTypes,
                         ::testing::Values(RefusedTerminal{"no-such-terminal", "is unknown"},
                                           RefusedTerminal{"dumb", "cannot place the cursor"}),
                         [](const auto& info) { return info.param.type == "dumb" ? "Dumb" : "Unknown"; });

struct Playthrough {
  std::string name;
  // An index into that window's answers, e.g. 3 is the fourth answer.
  std::vector<int> answers;  // per window; -1: none chosen
  std::vector<std::string> notices;
  // The key that closes each notice, Enter or Escape, so that both ways are covered.
  std::string dismiss_key;
  int score;
  friend void PrintTo(const Playthrough& play, std::ostream* out) { *out << play.name; }
};

class TerminalPlaythrough : public ::testing::TestWithParam<Playthrough> {};

TEST_P(TerminalPlaythrough, ShowsEachNoticeAndTheScore) {
  const Playthrough& play = GetParam();
  TmuxTerminal terminal;
  std::string screen;
  // Each window is waited for, answered, and its notice read and dismissed before the next one;
  // keys sent earlier could land in the notice instead of the window.
  for (std::size_t window = 0; window < 3; ++window) {
    ASSERT_TRUE(terminal.WaitFor(kQuestions[window], &screen)) << screen;
    AnswerWithKeys(terminal, play.answers[window]);
    ASSERT_TRUE(terminal.WaitFor(kNoticeTitle, &screen)) << "window " << window + 1 << "\n" << screen;
    // The notice must show the expected word and not the other one; showing both or neither fails.
    const std::string other = play.notices[window] == "Korrekt" ? "Falsch" : "Korrekt";
    EXPECT_TRUE(Shows(screen, play.notices[window]) && !Shows(screen, other)) << screen;
    EXPECT_TRUE(Shows(screen, "[ OK ]")) << screen;
    terminal.Keys({play.dismiss_key});
    // Waits until the notice's frame has gone; only then does the next question's window take
    // keys.
    ASSERT_TRUE(terminal.WaitUntil([](const std::string& s) { return !Shows(s, kNoticeTitle); }, &screen)) << screen;
  }

  // For example, a score of 1 gives "Sie haben 1 Punkte erreicht!".
  const std::string sentence = "Sie haben " + std::to_string(play.score) + " Punkte erreicht!";
  ASSERT_TRUE(terminal.WaitFor(sentence, &screen)) << screen;
  EXPECT_TRUE(Shows(screen, "┌─ Form1 ─")) << screen;
  EXPECT_FALSE(Shows(screen, "Button1")) << "the result view still has its button\n" << screen;
  const int first_answer = play.answers[0];
  // The result view keeps the first window's choice: the mark is shown exactly when an answer was
  // chosen there.
  EXPECT_EQ(Shows(screen, "(•)"), first_answer >= 0) << screen;
  if (first_answer >= 0) {
    EXPECT_TRUE(Shows(screen, "(•) " + kFirstAnswers[first_answer])) << screen;
  }

  // The first question's answer can still be changed; the score stays.
  const int from = std::max(first_answer, 0);
  // Moves one answer away from `from` while staying among the four: from 0 it goes Down to 1, and
  // from 3 it goes Up to 2. This expects the cursor to rest on answer `from`.
  const int to = from < 3 ? from + 1 : from - 1;
  terminal.Keys({to > from ? "Down" : "Up", "Space"});
  // The new choice shows, and the sentence checked next still has the old score.
  ASSERT_TRUE(terminal.WaitFor("(•) " + kFirstAnswers[to], &screen)) << screen;
  EXPECT_TRUE(Shows(screen, sentence)) << screen;

  // Closing the only window left must end the program with status 0.
  terminal.Keys({"C-w"});
  ExpectEndedCleanly(terminal, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Scores, TerminalPlaythrough,
    ::testing::Values(Playthrough{"AllRight", {0, 0, 1}, {"Korrekt", "Korrekt", "Korrekt"}, "Enter", 3},
                      Playthrough{"NoneChosen", {-1, -1, -1}, {"Falsch", "Falsch", "Falsch"}, "Escape", 0},
                      Playthrough{"OnlyTheSecondRight", {3, 0, 0}, {"Falsch", "Korrekt", "Falsch"}, "Enter", 1}),
    [](const auto& info) { return info.param.name; });

TEST(TerminalQuiz, ClosingTheFirstWindowEndsTheProgramAndGivesTheTerminalBack) {
  TmuxTerminal terminal;
  std::string screen;
  ASSERT_TRUE(terminal.WaitFor(kQuestions[0], &screen)) << screen;
  terminal.Keys({"C-w"});
  ExpectEndedCleanly(terminal, 0);
}

TEST(TerminalQuiz, WhileTheNoticeIsOpenNoOtherKeyHasAnEffect) {
  TmuxTerminal terminal;
  std::string screen;
  ASSERT_TRUE(terminal.WaitFor(kQuestions[0], &screen)) << screen;
  // Answer 1 is a wrong one, but any notice will do here; only its being open matters.
  AnswerWithKeys(terminal, 1);
  ASSERT_TRUE(terminal.WaitFor(kNoticeTitle, &screen)) << screen;

  // Had they reached the window beneath, these keys would close it, move its focus or change its
  // choice. The single Enter that follows must still find the notice open.
  terminal.Keys({"C-w", "BTab", "Up", "Space", "Tab", "Space"});
  terminal.Keys({"Enter"});
  ASSERT_TRUE(terminal.WaitFor(kQuestions[1], &screen)) << "the program ended or went astray\n" << screen;
  EXPECT_FALSE(Shows(screen, kNoticeTitle)) << screen;
  // If the Ctrl+W above had closed the window, the program would have ended and printed this.
  EXPECT_FALSE(Shows(screen, "quiz ended")) << screen;
}

TEST(TerminalQuiz, AnAnswersTrailingSpaceIsKept) {
  TmuxTerminal terminal;
  std::string screen;
  ASSERT_TRUE(terminal.WaitFor(kQuestions[0], &screen)) << screen;
  AnswerWithKeys(terminal, 0);
  ASSERT_TRUE(terminal.WaitFor(kNoticeTitle, &screen)) << screen;
  terminal.Keys({"Enter"});
  ASSERT_TRUE(terminal.WaitFor(kQuestions[1], &screen)) << screen;

  // The answer under the cursor is shown in reverse video, exactly as long as
  // its text: the highlight ends after the space.
  terminal.Keys({"Down", "Down"});
  // ESC [7m starts reverse video. The next escape must follow right after "ein Pilz ", so the
  // highlight covers the trailing space and stops there.
  const std::string highlighted = "\x1b[7m( ) ein Pilz \x1b[";
  ASSERT_TRUE(terminal.WaitUntil([&](const std::string&) {
    return Shows(terminal.ScreenWithAttributes(), highlighted);
  })) << terminal.ScreenWithAttributes();
}

TEST(TerminalQuiz, PlaysWithTheMouse) {
  TmuxTerminal terminal;
  std::string screen;
  ASSERT_TRUE(terminal.WaitFor(kQuestions[0], &screen)) << screen;

  const auto [answer_column, answer_line] = FindOnScreen(screen, "eine Augenerkrankung");
  // Two cells into the answer's text, so the click lands on the words, not at their first cell.
  terminal.Click(answer_column + 2, answer_line);
  ASSERT_TRUE(terminal.WaitFor("(•) eine Augenerkrankung", &screen)) << screen;

  const auto [button_column, button_line] = FindOnScreen(screen, "Button1");
  terminal.Click(button_column, button_line);
  ASSERT_TRUE(terminal.WaitFor(kNoticeTitle, &screen)) << screen;
  EXPECT_TRUE(Shows(screen, "Korrekt")) << screen;

  const auto [ok_column, ok_line] = FindOnScreen(screen, "[ OK ]");
  // Two cells into "[ OK ]" is the O of OK.
  terminal.Click(ok_column + 2, ok_line);
  ASSERT_TRUE(terminal.WaitFor(kQuestions[1], &screen)) << screen;

  // The second window's close control: with no window left, the program ends.
  const auto [close_column, close_line] = FindOnScreen(screen, "[x]");
  // One cell into "[x]" is the x itself.
  terminal.Click(close_column + 1, close_line);
  ExpectEndedCleanly(terminal, 0);
}

TEST(TerminalQuiz, ResizingRedrawsAndASmallTerminalStillPlays) {
  TmuxTerminal terminal;
  std::string screen;
  ASSERT_TRUE(terminal.WaitFor(kQuestions[0], &screen)) << screen;

  // At 50 x 16 the window no longer fits, so it is cut off and scrolls, and the button is off
  // screen until focused.
  terminal.Resize(50, 16);
  ASSERT_TRUE(terminal.WaitFor("(cut off", &screen)) << screen;
  EXPECT_TRUE(Shows(screen, kQuestions[0])) << "the focused answers scroll into view\n" << screen;
  terminal.Keys({"Tab"});
  ASSERT_TRUE(terminal.WaitFor("Button1", &screen)) << "the focused button scrolls into view\n" << screen;
  terminal.Keys({"Enter"});
  // Nothing was chosen, so the notice says "Falsch"; the next Enter dismisses it.
  ASSERT_TRUE(terminal.WaitFor("Falsch", &screen)) << screen;
  terminal.Keys({"Enter"});

  terminal.Resize(TmuxTerminal::kColumns, TmuxTerminal::kLines);
  // Back at full size, the second window fits again, so its button shows and the cut-off marker is
  // gone.
  ASSERT_TRUE(terminal.WaitUntil(
      [](const std::string& s) { return Shows(s, kQuestions[1]) && Shows(s, "Button1") && !Shows(s, "(cut off"); },
      &screen))
      << screen;
}

}  // namespace
