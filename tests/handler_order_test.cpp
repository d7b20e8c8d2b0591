// Inside each click: score first, then the notice; the next window only after
// the notice is dismissed; the own window hidden last. And one click, one run.
#include <gtest/gtest.h>

#include "quiz_fixture.h"

using toolkit::headless::Dismissal;

// Each Answer shows in the journal as a choice, a click and an OK; the next window is shown before
// the answered one is hidden, and after Form3 the quiz comes back to Form1.
TEST_F(QuizTest, EachStepOfTheQuizHappensInItsOrder) {
  Answer("Form1", 0);
  Answer("Form2", 2);
  Answer("Form3", 1);
  Play();

  const std::vector<std::string> expected{
      "show Form1", "choose Form1.RadioGroup1 0", "click Form1.Button1", "notice Korrekt", "dismiss ok", "show Form2",
      "hide Form1", "choose Form2.RadioGroup1 2", "click Form2.Button1", "notice Falsch",  "dismiss ok", "show Form3",
      "hide Form2", "choose Form3.RadioGroup1 1", "click Form3.Button1", "notice Korrekt", "dismiss ok", "show Form1",
      "hide Form3",
  };
  EXPECT_EQ(player->Journal(), expected);
}

namespace {
// A snapshot taken while a notice is open: the score, and which of the windows and Form1's label
// are visible.
struct Seen {
  int score;
  std::vector<bool> visible;  // Form1, Form2, Form3, Label1 of Form1
  bool operator==(const Seen&) const = default;
  friend void PrintTo(const Seen& seen, std::ostream* out) {
    *out << "score " << seen.score << ", visible " << ::testing::PrintToString(seen.visible);
  }
};
}  // namespace

TEST_F(QuizTest, WhileTheNoticeIsOpenTheScoreIsRaisedAndNothingElseHasMoved) {
  std::vector<Seen> seen;
  player->OnNotice = [&](const toolkit::headless::Notice&) {
    seen.push_back(
        {Unit1::ZAEHLER,
         {Unit1::Form1->Visible(), Unit2::Form2->Visible(), Unit3::Form3->Visible(), Unit1::Form1->Label1->Visible()}});
  };
  Answer("Form1", 0);
  Answer("Form2", 1);
  Answer("Form3", 1);
  Play();

  // The score is already raised in each snapshot, and only the answered window is still shown;
  // answer 1 on Form2 leaves the score at 1, and answer 1 on Form3 raises it to 2.
  const std::vector<Seen> expected{
      {1, {true, false, false, false}},
      {1, {false, true, false, false}},
      {2, {false, false, true, false}},
  };
  EXPECT_EQ(seen, expected);
}

// The second click and the new choice arrive while Form1's notice is open, so the score stays 1
// and the choice stays 0; the click on Form2 then gives the second notice and moves on to Form3.
TEST_F(QuizTest, InputWhileTheNoticeIsOpenReachesNoHandler) {
  player->Choose("Form1", 0, "RadioGroup1")
      .Click("Form1", "Button1")
      .Click("Form1", "Button1")
      .Choose("Form1", 3, "RadioGroup1")
      .Dismiss()
      .Click("Form2", "Button1")
      .Dismiss();
  Play();

  ASSERT_EQ(player->Notices().size(), 2u);
  EXPECT_EQ(Unit1::ZAEHLER, 1);
  EXPECT_EQ(Unit1::Form1->RadioGroup1->ItemIndex(), 0);
  EXPECT_TRUE(Unit3::Form3->Visible()) << "a window was skipped";
  EXPECT_FALSE(Unit2::Form2->Visible());
}

class DismissingTheNotice : public QuizTest, public ::testing::WithParamInterface<Dismissal> {};

TEST_P(DismissingTheNotice, AnyWayMovesOnAlike) {
  player->Choose("Form1", 0, "RadioGroup1").Click("Form1", "Button1").Dismiss(GetParam());
  Play();
  EXPECT_EQ(Unit1::ZAEHLER, 1);
  EXPECT_TRUE(Unit2::Form2->Visible());
  EXPECT_FALSE(Unit1::Form1->Visible());
}

INSTANTIATE_TEST_SUITE_P(Ways, DismissingTheNotice,
                         ::testing::Values(Dismissal::Ok, Dismissal::Escape, Dismissal::CloseBox));

// Three notices and a score of 3 mean three handler runs in all, however many clicks were queued.
TEST_F(QuizTest, EachHandlerRunsOnceBecauseItsWindowIsGone) {
  Answer("Form1", 0);
  player->Click("Form1", "Button1").Dismiss();
  Answer("Form2", 0);
  player->Click("Form2", "Button1");
  Answer("Form3", 1);
  player->Click("Form1", "Button1").Click("Form3", "Button1");
  Play();

  EXPECT_EQ(player->Notices().size(), 3u);
  EXPECT_EQ(Unit1::ZAEHLER, 3);
}
