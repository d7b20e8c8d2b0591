// What the player does to the native windows reaches the core.
#include "win32_fixture.h"

namespace {

TEST_F(Win32Test, ClickedAnswerBecomesTheChosenIndex) {
  Unit1::Form1->Show();
  // The four answer texts in item order, so an array index matches the radio group's ItemIndex.
  const wchar_t* answers[] = {L"eine Augenerkrankung", L"ein Fahrzeug", L"eine Schwellung im Gesicht",
                              L"ein Molek\u00FCl"};
  // The indices run out of order, so each click must set the index it names rather than the next
  // one: 3, then 0, then 1.
  for (int index : {3, 0, 1}) {
    SendMessageW(Native(*Unit1::Form1, answers[index]), BM_CLICK, 0, 0);
    EXPECT_EQ(Unit1::Form1->RadioGroup1->ItemIndex(), index);
  }
}

TEST_F(Win32Test, ClickedButtonRunsItsHandlerOnce) {
  Unit1::Form1->Show();
  int clicks = 0;
  Unit1::Form1->Button1->OnClick = [&clicks](toolkit::TObject*) { ++clicks; };
  SendMessageW(Native(*Unit1::Form1, L"Button1"), BM_CLICK, 0, 0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Win32Test, ClosingASecondWindowHidesItAndTheProgramGoesOn) {
  Unit1::Form1->Show();
  Unit2::Form2->Show();
  // SC_CLOSE sent with SendMessageW takes the path of the close box and returns only after the
  // window has handled it, so the checks see the outcome.
  SendMessageW(WindowOf(*Unit2::Form2), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_FALSE(Unit2::Form2->Visible());
  EXPECT_FALSE(IsWindowVisible(WindowOf(*Unit2::Form2)));
  EXPECT_TRUE(IsWindow(WindowOf(*Unit2::Form2))) << "closing hides the window, it is not destroyed";
  EXPECT_FALSE(toolkit::Application->Terminated());
}

TEST_F(Win32Test, ClosingTheMainWindowEndsTheProgram) {
  Unit1::Form1->Show();
  SendMessageW(WindowOf(*Unit1::Form1), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(toolkit::Application->Terminated());
  MSG quit{};
  // PM_NOREMOVE leaves WM_QUIT in the queue; the fixture's TearDown drains it.
  EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE)) << "the event loop is told to end";
}

}  // namespace
