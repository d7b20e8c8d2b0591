// The answer key and the score: every choice on every window, including none.
#include <gtest/gtest.h>

#include <tuple>

#include "quiz_fixture.h"

namespace {

// The score is put in as it stands: 1 gives "Sie haben 1 Punkte erreicht!".
std::string SentenceFor(int score) { return "Sie haben " + std::to_string(score) + " Punkte erreicht!"; }

}  // namespace

// Every combination of choices (-1 for none, 0..3) over the three windows.
class EveryCombination : public QuizTest, public ::testing::WithParamInterface<std::tuple<int, int, int>> {};

TEST_P(EveryCombination, ScoresRightAnswersOnlyAndReportsEachAtOnce) {
  const auto [first, second, third] = GetParam();
  // The key is answer 0 on Form1 and Form2 and answer 1 on Form3; -1 matches none of them, so
  // choosing nothing counts as wrong.
  const bool right[] = {first == 0, second == 0, third == 1};
  std::vector<int> score_at_notice;
  // Records the score as each notice appears, which shows that each window adds its point before
  // its notice and not at the end.
  player->OnNotice = [&](const toolkit::headless::Notice&) { score_at_notice.push_back(Unit1::ZAEHLER); };

  Answer("Form1", first);
  Answer("Form2", second);
  Answer("Form3", third);
  Play();

  ASSERT_EQ(player->Notices().size(), 3u);
  int expected_score = 0;
  // For the choices (0, 2, 1) the expected scores at the notices are 1, 1, 2, with the texts
  // Korrekt, Falsch, Korrekt.
  for (int i = 0; i < 3; ++i) {
    expected_score += right[i] ? 1 : 0;
    EXPECT_EQ(player->Notices()[i].text, right[i] ? "Korrekt" : "Falsch") << "window " << i + 1;
    EXPECT_EQ(player->Notices()[i].title, "project1");
    EXPECT_EQ(score_at_notice[i], expected_score) << "window " << i + 1;
  }
  EXPECT_EQ(Unit1::ZAEHLER, expected_score);
  EXPECT_EQ(Unit1::Form1->Label1->Caption(), SentenceFor(expected_score));
  EXPECT_TRUE(Unit1::Form1->Visible());
  EXPECT_FALSE(Unit2::Form2->Visible());
  EXPECT_FALSE(Unit3::Form3->Visible());
}

// Range(-1, 4) yields -1 through 3, so there are 5 × 5 × 5 = 125 cases.
INSTANTIATE_TEST_SUITE_P(AllChoices, EveryCombination,
                         ::testing::Combine(::testing::Range(-1, 4), ::testing::Range(-1, 4), ::testing::Range(-1, 4)));

struct ScoreCase {
  int first, second, third;
  const char* sentence;
};

// Names each case by its sentence in the test output.
void PrintTo(const ScoreCase& score, std::ostream* out) { *out << score.sentence; }

class ResultSentence : public QuizTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ResultSentence, ReadsExactlyWithTheScoreAndAlwaysSaysPunkte) {
  Answer("Form1", GetParam().first);
  Answer("Form2", GetParam().second);
  Answer("Form3", GetParam().third);
  Play();
  EXPECT_EQ(Unit1::Form1->Label1->Caption(), GetParam().sentence);
}

// These cases cover the scores 3, 0, 1 and 2; the -1 on the first window counts as a wrong answer.
INSTANTIATE_TEST_SUITE_P(Scores, ResultSentence,
                         ::testing::Values(ScoreCase{0, 0, 1, "Sie haben 3 Punkte erreicht!"},
                                           ScoreCase{1, 2, 0, "Sie haben 0 Punkte erreicht!"},
                                           ScoreCase{-1, 0, 3, "Sie haben 1 Punkte erreicht!"},
                                           ScoreCase{0, 3, 1, "Sie haben 2 Punkte erreicht!"}));

TEST_F(QuizTest, NoAnswerChosenCountsAsWrongAndTheNextWindowFollows) {
  // Clicks without choosing any answer, then dismisses the notice that follows.
  player->Click("Form1", "Button1").Dismiss();
  Play();

  EXPECT_EQ(LastNotice(), "Falsch");
  EXPECT_EQ(Unit1::ZAEHLER, 0);
  EXPECT_TRUE(Unit2::Form2->Visible());
  EXPECT_FALSE(Unit1::Form1->Visible());
}

// Answer 0, which is right on the first two windows, is wrong on the third.
TEST_F(QuizTest, OnTheThirdWindowOnlyTheSecondAnswerIsRight) {
  Answer("Form1", 1);
  Answer("Form2", 1);
  Answer("Form3", 0);
  Play();

  EXPECT_EQ(LastNotice(), "Falsch");
  EXPECT_EQ(Unit1::ZAEHLER, 0);
}
