// Where the player is, the terminal's cursor is: inside the mark of the
// answer the arrow keys point at, on the caption of the focused button, on
// the notice's OK; after every key, resize and redraw, in narrow and wide
// terminals, in English and German. Screen magnifiers and braille displays
// follow the cursor to find the player's place. The bottom line meanwhile
// holds only whole hints. Played through tmux, which reports the cursor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ended_cleanly.h"
#include "pty_terminal.h"
#include "quiz_windows.h"
#include "tmux_terminal.h"

namespace {

using Cursor = TmuxTerminal::Cursor;

const std::string kLocales = std::string(QUIZ_TEST_WORK_DIR) + "/cursor-locales";

bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// The start of an answer after its mark, as far as it tells the answers of
// one window apart.
std::string AnswerStart(int window, int answer) {
  const auto answers = quiz_windows::Answers(quiz_windows::kWindows.at(static_cast<std::size_t>(window)));
  return answers.at(static_cast<std::size_t>(answer)).substr(0, 8);
}

// The cursor shows, inside the mark before `answer` ("( )" or "(•)").
bool OnAnswer(const std::string& screen, const Cursor& cursor, int window, int answer) {
  const std::string from_mark = FromCell(screen, cursor.column - 1, cursor.line);
  return cursor.shown && (StartsWith(from_mark, "( ) " + AnswerStart(window, answer)) ||
                          StartsWith(from_mark, "(•) " + AnswerStart(window, answer)));
}

bool OnChosenAnswer(const std::string& screen, const Cursor& cursor, int window, int answer) {
  return OnAnswer(screen, cursor, window, answer) && StartsWith(FromCell(screen, cursor.column, cursor.line), "•");
}

bool OnButton(const std::string& screen, const Cursor& cursor) {
  return cursor.shown && StartsWith(FromCell(screen, cursor.column, cursor.line), "Button1 ");
}

bool OnOk(const std::string& screen, const Cursor& cursor) {
  return cursor.shown && StartsWith(FromCell(screen, cursor.column - 2, cursor.line), "[ OK ]");
}

std::string BottomLine(const std::string& screen) {
  std::string trimmed = screen;
  while (!trimmed.empty() && trimmed.back() == '\n') trimmed.pop_back();
  std::string line = trimmed.substr(trimmed.rfind('\n') + 1);
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

int LineCount(const std::string& screen) { return static_cast<int>(std::count(screen.begin(), screen.end(), '\n')); }

struct CursorCase {
  std::string name;
  int columns;
  int lines;
  std::string lang;
  // The bottom line on the answers, on the button and under the notice.
  std::string answers_line;
  std::string button_line;
  std::string notice_line;
  friend void PrintTo(const CursorCase& given, std::ostream* out) { *out << given.name; }
};

class TerminalCursor : public ::testing::TestWithParam<CursorCase> {
 protected:
  static void SetUpTestSuite() {
    std::filesystem::create_directories(kLocales);
    const std::string command = "localedef --no-archive -i de_DE -f UTF-8 '" + kLocales +
                                "/de_DE.UTF-8' >/dev/null 2>&1; test -d '" + kLocales + "/de_DE.UTF-8'";
    locale_built_ = std::system(command.c_str()) == 0;
  }

  static TmuxTerminal::Start StartIn(const std::string& lang, int columns, int lines) {
    return {{"LOCPATH=" + kLocales, "LANG=" + lang}, columns, lines};
  }

  static bool locale_built_;
};

bool TerminalCursor::locale_built_ = false;

TEST_P(TerminalCursor, StandsOnTheFocusedControlThroughTheWholeQuiz) {
  ASSERT_TRUE(locale_built_) << "localedef could not build de_DE.UTF-8 in " << kLocales;
  const CursorCase& given = GetParam();
  TmuxTerminal terminal(StartIn(given.lang, given.columns, given.lines));
  std::string screen;
  Cursor cursor;
  for (int window = 0; window < 3; ++window) {
    SCOPED_TRACE(testing::Message() << "window " << window + 1);
    ASSERT_TRUE(terminal.WaitUntilCursor(
        [&](const std::string& s, const Cursor& c) { return OnAnswer(s, c, window, 0); }, &screen, &cursor))
        << cursor.column << "," << cursor.line << "\n"
        << screen;
    EXPECT_EQ(BottomLine(screen), given.answers_line) << screen;

    // One key at a time, as a player presses them.
    terminal.Keys({"Down"});
    ASSERT_TRUE(terminal.WaitUntilCursor(
        [&](const std::string& s, const Cursor& c) { return OnAnswer(s, c, window, 1); }, &screen, &cursor))
        << cursor.column << "," << cursor.line << "\n"
        << screen;
    terminal.Keys({"Down"});
    terminal.Keys({"Space"});
    ASSERT_TRUE(terminal.WaitUntilCursor(
        [&](const std::string& s, const Cursor& c) { return OnChosenAnswer(s, c, window, 2); }, &screen, &cursor))
        << cursor.column << "," << cursor.line << "\n"
        << screen;

    terminal.Keys({"Tab"});
    ASSERT_TRUE(terminal.WaitUntilCursor(OnButton, &screen, &cursor)) << cursor.column << "," << cursor.line << "\n"
                                                                      << screen;
    EXPECT_EQ(BottomLine(screen), given.button_line) << screen;

    terminal.Keys({"Enter"});
    ASSERT_TRUE(terminal.WaitUntilCursor(OnOk, &screen, &cursor)) << cursor.column << "," << cursor.line << "\n"
                                                                  << screen;
    EXPECT_EQ(BottomLine(screen), given.notice_line) << screen;
    terminal.Keys({"Enter"});
  }

  // The result view: the answers keep the focus, unless the window is
  // scrolled away from them to show the result sentence, where the cursor
  // goes instead.
  ASSERT_TRUE(terminal.WaitUntilCursor(
      [&](const std::string& s, const Cursor& c) {
        return OnChosenAnswer(s, c, 0, 2) ||
               (c.shown && StartsWith(FromCell(s, c.column, c.line), "Sie haben 0 Punkte erreicht!"));
      },
      &screen, &cursor))
      << cursor.column << "," << cursor.line << "\n"
      << screen;
  terminal.Keys({"C-w"});
  ExpectEndedCleanly(terminal, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, TerminalCursor,
    ::testing::Values(CursorCase{"English80x24", 80, 24, "C.UTF-8",
                                 " Up/Down: answer  Space: choose  Tab: next  Ctrl+W: close window",
                                 " Enter/Space: press the button  Tab: next  Ctrl+W: close window",
                                 " Enter or Esc: OK"},
                      CursorCase{"German132x43", 132, 43, "de_DE.UTF-8",
                                 " Auf/Ab: Antwort  Leertaste: wählen  Tab: weiter  Strg+W: schließen",
                                 " Eingabe/Leertaste: drücken  Tab: weiter  Strg+W: schließen",
                                 " Eingabe oder Esc: OK"},
                      CursorCase{"English40x10", 40, 10, "C.UTF-8", " (cut off) Space: choose  Tab: next",
                                 " (cut off) Enter/Space: press the button", " Enter or Esc: OK"},
                      CursorCase{"German40x10", 40, 10, "de_DE.UTF-8", " (gekürzt) Leertaste: wählen",
                                 " (gekürzt) Eingabe/Leertaste: drücken", " Eingabe oder Esc: OK"},
                      CursorCase{"English30x8", 30, 8, "C.UTF-8", " (cut off) Space: choose",
                                 " Enter/Space: press the button", " Enter or Esc: OK"},
                      CursorCase{"German30x8", 30, 8, "de_DE.UTF-8", " (gekürzt) Leertaste: wählen",
                                 " Eingabe/Leertaste: drücken", " Eingabe oder Esc: OK"}),
    [](const auto& info) { return info.param.name; });

// Keys that arrive in one read, and resizes under a question and under the
// notice: the cursor is put back on the focused control each time.
TEST_F(TerminalCursor, FollowsBatchedKeysAndResizes) {
  ASSERT_TRUE(locale_built_) << "localedef could not build de_DE.UTF-8 in " << kLocales;
  TmuxTerminal terminal(StartIn("de_DE.UTF-8", 80, 24));
  std::string screen;
  Cursor cursor;
  const auto on_answer = [](int answer) {
    return [answer](const std::string& s, const Cursor& c) { return OnAnswer(s, c, 0, answer); };
  };
  ASSERT_TRUE(terminal.WaitUntilCursor(on_answer(0), &screen, &cursor)) << screen;

  terminal.Keys({"Down", "Down", "Down", "Up"});
  ASSERT_TRUE(terminal.WaitUntilCursor(on_answer(2), &screen, &cursor)) << cursor.column << "," << cursor.line << "\n"
                                                                        << screen;

  // Each size has a key line of its own, so the screen is the one drawn for
  // that size, not the last size's, cut or widened by the terminal.
  const std::vector<std::tuple<int, int, std::string>> sizes{
      {40, 10, " (gekürzt) Leertaste: wählen"},
      {120, 40, " Auf/Ab: Antwort  Leertaste: wählen  Tab: weiter  Strg+W: schließen"},
      {60, 20, " (gekürzt) Auf/Ab: Antwort  Leertaste: wählen  Tab: weiter"},
      {30, 8, " (gekürzt) Leertaste: wählen"}};
  for (const auto& [columns, lines, key_line] : sizes) {
    SCOPED_TRACE(testing::Message() << columns << " x " << lines);
    terminal.Resize(columns, lines);
    ASSERT_TRUE(terminal.WaitUntilCursor(
        [&, lines = lines, key_line = key_line](const std::string& s, const Cursor& c) {
          return on_answer(2)(s, c) && LineCount(s) == lines && BottomLine(s) == key_line;
        },
        &screen, &cursor))
        << cursor.column << "," << cursor.line << "\n"
        << screen;
  }

  terminal.Keys({"Tab", "Enter"});
  ASSERT_TRUE(terminal.WaitUntilCursor(OnOk, &screen, &cursor)) << cursor.column << "," << cursor.line << "\n"
                                                                << screen;
  for (const auto& [columns, lines] : {std::pair{40, 10}, std::pair{80, 24}}) {
    SCOPED_TRACE(testing::Message() << "notice, " << columns << " x " << lines);
    terminal.Resize(columns, lines);
    ASSERT_TRUE(terminal.WaitUntilCursor(
        [&, columns = columns](const std::string& s, const Cursor& c) {
          // Centred on the new width: the notice as drawn for it.
          return OnOk(s, c) && FindOnScreen(s, "[ OK ]").first == (columns - 6) / 2 &&
                 BottomLine(s) == " Eingabe oder Esc: OK";
        },
        &screen, &cursor))
        << cursor.column << "," << cursor.line << "\n"
        << screen;
  }
  terminal.Keys({"Escape"});
  ASSERT_TRUE(terminal.WaitUntilCursor([](const std::string& s, const Cursor& c) { return OnAnswer(s, c, 1, 0); },
                                       &screen, &cursor))
      << cursor.column << "," << cursor.line << "\n"
      << screen;
}

// On a plain terminal of the test's own, with every key of a step in one
// write, as a link that batches input delivers them: keys that come while
// the notice opens still leave the cursor on the control that has them.
TEST(TerminalCursorInOneWrite, LandsOnTheControlTheLastKeyLeftTheFocusOn) {
  PtyTerminal terminal(QUIZ_PROGRAM, {}, 40, 10);
  const auto cursor_on = [&terminal](const std::string& start, int back) {
    return terminal.WaitUntil([&](const std::string&, const std::string& screen) {
      const auto [column, line] = terminal.CursorCell();
      return StartsWith(FromCell(screen, column - back, line), start);
    });
  };
  ASSERT_TRUE(cursor_on("( ) " + AnswerStart(0, 0), 1)) << terminal.Screen();
  terminal.Write("\x1b[B\x1b[B \t");
  ASSERT_TRUE(cursor_on("Button1", 0)) << terminal.Screen();
  terminal.Write("\r");
  ASSERT_TRUE(cursor_on("[ OK ]", 2)) << terminal.Screen();
  // Dismissed and on to the next window's button at once: that window may
  // be drawn first with the button already focused and scrolled to.
  terminal.Write("\r\t");
  ASSERT_TRUE(terminal.WaitUntil([&](const std::string&, const std::string& screen) {
    const auto [column, line] = terminal.CursorCell();
    return screen.find("[ OK ]") == std::string::npos && StartsWith(FromCell(screen, column, line), "Button1");
  })) << terminal.Screen();
  terminal.Write("\x1b[Z\x1b[B");
  ASSERT_TRUE(cursor_on("( ) " + AnswerStart(1, 1), 1)) << terminal.Screen();
}

}  // namespace
