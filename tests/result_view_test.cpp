// The result view: the first window again, without its button, with the score.
#include <gtest/gtest.h>

#include "quiz_fixture.h"

using toolkit::headless::HeadlessWidgetSet;

class ResultViewTest : public QuizTest {
 protected:
  void PlayToTheEnd() {
    Answer("Form1", 2);
    Answer("Form2", 0);
    Answer("Form3", 1);
  }
};

TEST_F(ResultViewTest, ShowsTheSentenceInPlaceOfTheButton) {
  PlayToTheEnd();
  Play();

  auto* form = Unit1::Form1;
  EXPECT_TRUE(form->Visible());
  EXPECT_FALSE(form->Button1->Visible());
  EXPECT_TRUE(form->Label1->Visible());
  const std::string sentence = "Sie haben 2 Punkte erreicht!";
  EXPECT_EQ(form->Label1->Caption(), sentence);
  // The label keeps its corner and grows to hold the whole sentence.
  EXPECT_EQ(form->Label1->Left(), 341);
  EXPECT_EQ(form->Label1->Top(), 92);
  EXPECT_GT(form->Label1->Width(), 34);
  EXPECT_EQ(form->Label1->Width(), static_cast<int>(sentence.size()) * HeadlessWidgetSet::kCharWidth);
  EXPECT_TRUE(form->RadioGroup1->Visible());
  EXPECT_EQ(form->RadioGroup1->ItemIndex(), 2) << "the first answer is still shown";
}

TEST_F(ResultViewTest, ChangingTheFirstAnswerAfterwardsChangesNothingElse) {
  PlayToTheEnd();
  player->Choose("Form1", 0, "RadioGroup1").Click("Form1", "Button1");
  Play();

  EXPECT_EQ(Unit1::Form1->RadioGroup1->ItemIndex(), 0);
  EXPECT_EQ(Unit1::ZAEHLER, 2);
  EXPECT_EQ(Unit1::Form1->Label1->Caption(), "Sie haben 2 Punkte erreicht!");
  // The click reached the hidden button, whose handler did not run.
  EXPECT_EQ(player->Notices().size(), 3u);
  EXPECT_EQ(player->Journal().back(), "click Form1.Button1");
}

TEST_F(ResultViewTest, EveryWindowKeepsItsChosenAnswer) {
  PlayToTheEnd();
  Play();
  EXPECT_EQ(Unit2::Form2->RadioGroup1->ItemIndex(), 0);
  EXPECT_EQ(Unit3::Form3->RadioGroup1->ItemIndex(), 1);
}
