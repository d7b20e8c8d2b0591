// Closing windows through their frame: the program ends, whichever window it is.
#include <gtest/gtest.h>

#include "quiz_fixture.h"

using toolkit::Application;

TEST_F(QuizTest, ClosingTheFirstWindowDuringTheFirstQuestionEndsTheProgram) {
  player->CloseWindow("Form1").Choose("Form1", 0, "RadioGroup1").Click("Form1", "Button1").Dismiss();
  Play();

  EXPECT_TRUE(Application->Terminated());
  EXPECT_FALSE(player->ScriptDone()) << "the program went on after its main window was closed";
  EXPECT_FALSE(Unit1::Form1->Visible());
  EXPECT_FALSE(Unit2::Form2->Visible());
  EXPECT_EQ(Unit1::ZAEHLER, 0);
  EXPECT_TRUE(player->Notices().empty());
}

TEST_F(QuizTest, ClosingTheResultViewEndsTheProgram) {
  Answer("Form1", 0);
  Answer("Form2", 0);
  Answer("Form3", 1);
  player->CloseWindow("Form1").Then([] { ADD_FAILURE() << "the program went on after the result view was closed"; });
  Play();

  EXPECT_TRUE(Application->Terminated());
  EXPECT_EQ(player->Journal().back(), "hide Form1");
}

// A window other than the main one, closed through its frame, would leave the
// program running without any window; it ends the program instead.
class ClosingAQuestionWindow : public QuizTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ClosingAQuestionWindow, EndsTheProgram) {
  Answer("Form1", 0);
  if (GetParam() == "Form3") Answer("Form2", 0);
  player->CloseWindow(GetParam()).Then([] { ADD_FAILURE() << "the program went on without a window"; });
  Play();

  EXPECT_TRUE(Application->Terminated());
  for (toolkit::TForm* form : Application->Forms()) EXPECT_FALSE(form->Visible()) << form->Name();
}

INSTANTIATE_TEST_SUITE_P(LaterWindows, ClosingAQuestionWindow, ::testing::Values("Form2", "Form3"));

TEST_F(QuizTest, CloseRequestWhileANoticeIsOpenIsIgnored) {
  player->Choose("Form1", 0, "RadioGroup1").Click("Form1", "Button1").CloseWindow("Form1").Dismiss();
  Play();

  EXPECT_FALSE(Application->Terminated());
  EXPECT_TRUE(Unit2::Form2->Visible());
  EXPECT_FALSE(Unit1::Form1->Visible());
}
