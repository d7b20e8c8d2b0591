// The built program on a Wayland desktop with no X display at all: it must
// pick the Qt front end by itself because the Wayland display answers, show
// Form1 there, play a whole game, and end on SIGTERM. A Wayland compositor
// takes no pointer input from outside, so the game is played the way a
// screen reader user plays it: through the accessibility bus.
#include <gtest/gtest.h>
#include <signal.h>

#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "accessibility_bus.h"
#include "quiz_screen.h"
#include "quiz_windows.h"
#include "weston_session.h"

namespace {

using atspi_e2e::QuizScreen;

constexpr double kStartSeconds = 30;
constexpr double kStepSeconds = 10;

const char* ProgramPath() { return QUIZ_PROGRAM; }

struct Game {
  std::string name;
  std::vector<int> choices;  // per question; -1 chooses nothing
  std::vector<std::string> notices;
  int score;
};

const std::vector<Game> kGames = {
    {"AllRight", {0, 0, 1}, {"Korrekt", "Korrekt", "Korrekt"}, 3},
    {"NothingChosenThenWrong", {-1, 2, 0}, {"Falsch", "Falsch", "Falsch"}, 0},
    {"OneRight", {3, 0, 3}, {"Falsch", "Korrekt", "Falsch"}, 1},
};

void PrintTo(const Game& game, std::ostream* out) { *out << game.name; }

bool OnlyQuestion(const QuizScreen& screen, const std::string& caption) {
  return screen.windows.size() == 1 && screen.windows[0].caption == caption && screen.notices.empty();
}

class WaylandQuiz : public ::testing::TestWithParam<Game> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(bus.Ready()) << bus.Problem();
    ASSERT_TRUE(weston.Ready()) << weston.Problem();
    weston.StartProgram(ProgramPath());
  }

  // On window `index`: the question as the player meets it, the answer
  // chosen, Button1 pressed, the notice read and dismissed.
  void Answer(std::size_t index, int choice, const std::string& expected_notice) {
    const quiz_windows::QuestionWindow& question = quiz_windows::kWindows[index];
    SCOPED_TRACE(question.caption);
    const auto shown = atspi_e2e::WaitForScreen(
        program, [&](const QuizScreen& s) { return OnlyQuestion(s, question.caption); },
        index == 0 ? kStartSeconds : kStepSeconds);
    ASSERT_TRUE(shown.met) << question.caption << " alone was never on screen; last seen: " << shown.last.Describe()
                           << "; applications on the accessibility bus: " << atspi_e2e::ApplicationsOnTheBus()
                           << "\nprogram's log ends: " << LogEnd();
    const atspi_e2e::QuestionWindow& window = shown.last.windows[0];
    EXPECT_EQ(window.question, question.question);
    std::vector<std::string> answers;
    for (const auto& answer : window.answers) answers.push_back(answer.text);
    EXPECT_EQ(answers, quiz_windows::Answers(question));
    EXPECT_EQ(window.CheckedAnswer(), -1) << "an answer is chosen before the player chose";
    ASSERT_TRUE(window.button.has_value()) << "no Button1 to press";

    if (choice >= 0) {
      ASSERT_TRUE(atspi_e2e::DoAction(window.answers[choice].element, "Toggle"));
      const auto is_chosen = [&](const QuizScreen& s) {
        return OnlyQuestion(s, question.caption) && s.windows[0].CheckedAnswer() == choice;
      };
      const auto chosen = atspi_e2e::WaitForScreen(program, is_chosen, kStepSeconds);
      ASSERT_TRUE(chosen.met) << "answer " << choice
                              << " did not become the chosen one; last seen: " << chosen.last.Describe();
    }

    ASSERT_TRUE(atspi_e2e::DoAction(*window.button, "Press"));
    const auto notice = atspi_e2e::WaitForScreen(
        program, [](const QuizScreen& s) { return !s.notices.empty(); }, kStepSeconds);
    ASSERT_TRUE(notice.met) << "pressing Button1 brought no notice; last seen: " << notice.last.Describe();
    ASSERT_EQ(notice.last.notices.size(), 1u) << notice.last.Describe();
    const atspi_e2e::Notice& shown_notice = notice.last.notices[0];
    EXPECT_EQ(shown_notice.title, "project1");
    EXPECT_EQ(shown_notice.texts, std::vector<std::string>{expected_notice});
    ASSERT_TRUE(shown_notice.ok.has_value()) << "the notice has no OK button";
    ASSERT_EQ(notice.last.windows.size(), 1u) << "while the notice is open: " << notice.last.Describe();
    EXPECT_EQ(notice.last.windows[0].caption, question.caption) << "the next window came before the notice went";

    ASSERT_TRUE(atspi_e2e::DoAction(*shown_notice.ok, "Press"));
  }

  std::string LogEnd() const {
    const std::string log = weston.ProgramLog();
    return log.size() > 2000 ? log.substr(log.size() - 2000) : log;
  }

  atspi_e2e::AccessibilityBus& bus = atspi_e2e::AccessibilityBus::ForThisTest();
  wayland_e2e::WestonSession weston;
  atspi_e2e::AccessibleProgram program{"project1"};
};

TEST_P(WaylandQuiz, PlaysAWholeGameOnWaylandAndEndsOnSigterm) {
  const Game& game = GetParam();
  for (std::size_t i = 0; i < quiz_windows::kWindows.size(); ++i) {
    Answer(i, game.choices[i], game.notices[i]);
    if (HasFatalFailure()) return;
  }

  const auto result = atspi_e2e::WaitForScreen(
      program, [](const QuizScreen& s) { return OnlyQuestion(s, "Form1") && !s.windows[0].labels.empty(); },
      kStepSeconds);
  ASSERT_TRUE(result.met) << "no result view; last seen: " << result.last.Describe();
  const atspi_e2e::QuestionWindow& view = result.last.windows[0];
  EXPECT_EQ(view.labels, std::vector<std::string>{atspi_e2e::ResultSentence(game.score)});
  EXPECT_FALSE(view.button.has_value()) << "Button1 still shows in the result view";
  EXPECT_EQ(view.CheckedAnswer(), game.choices[0]) << "the first answer chosen is kept";

  // The windows were Wayland surfaces of the program's own: its side of
  // the Wayland conversation names Form1 as a desktop window's title.
  EXPECT_TRUE(std::regex_search(weston.ProgramLog(), std::regex(R"(xdg_toplevel@\d+\.set_title\("Form1"\))")))
      << "the program never gave a Wayland window the title Form1";

  weston.Program().Signal(SIGTERM);
  const auto status = weston.Program().WaitForExit(5);
  ASSERT_TRUE(status.has_value()) << "the program did not end on SIGTERM";
  EXPECT_EQ(*status, 128 + SIGTERM);
}

INSTANTIATE_TEST_SUITE_P(Games, WaylandQuiz, ::testing::ValuesIn(kGames),
                         [](const auto& info) { return info.param.name; });

}  // namespace
