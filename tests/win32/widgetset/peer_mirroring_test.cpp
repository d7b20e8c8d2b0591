// What the program changes in the core shows at once on the native windows.
#include "win32_fixture.h"

namespace {

TEST_F(Win32Test, ChosenAnswerIsTheOnlyCheckedRadioButton) {
  Unit1::Form1->Show();
  // Index 2 is the third answer; the other three answers must then be unchecked.
  Unit1::Form1->RadioGroup1->SetItemIndex(2);
  EXPECT_TRUE(inspection::IsChecked(Native(*Unit1::Form1, L"eine Schwellung im Gesicht")));
  for (const wchar_t* other : {L"eine Augenerkrankung", L"ein Fahrzeug", L"ein Molek\u00FCl"}) {
    EXPECT_FALSE(inspection::IsChecked(Native(*Unit1::Form1, other))) << inspection::WideToUtf8(other);
  }
  // -1 means no choice, which clears the check mark.
  Unit1::Form1->RadioGroup1->SetItemIndex(-1);
  EXPECT_FALSE(inspection::IsChecked(Native(*Unit1::Form1, L"eine Schwellung im Gesicht")));
}

TEST_F(Win32Test, NewAnswersReplaceTheRadioButtons) {
  Unit1::Form1->Show();
  Unit1::Form1->RadioGroup1->SetItems({"ja", "nein"});
  int radio_buttons = 0;
  // Counts the form's children with the BS_AUTORADIOBUTTON style, so buttons left over from the
  // four old answers would show as a count above 2.
  for (HWND child : inspection::Children(WindowOf(*Unit1::Form1))) {
    if ((GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON) ++radio_buttons;
  }
  EXPECT_EQ(radio_buttons, 2);
  EXPECT_NE(Native(*Unit1::Form1, L"ja"), nullptr);
  EXPECT_NE(Native(*Unit1::Form1, L"nein"), nullptr);
}

// A new size lays the answers out again: the same radio buttons move (and
// keep the player's choice), none is made anew.
TEST_F(Win32Test, ResizedRadioGroupMovesItsRadioButtons) {
  Unit1::Form1->Show();
  toolkit::TRadioGroup& group = *Unit1::Form1->RadioGroup1;
  group.SetItemIndex(1);
  const HWND last = Native(*Unit1::Form1, L"ein Molek\u00FCl");
  // Handles and their order before the resize; the vector comparison below checks both.
  const std::vector<HWND> before = inspection::Children(WindowOf(*Unit1::Form1));
  RECT old_place{};
  GetWindowRect(last, &old_place);

  // Resizes through SetBounds and then through SetClientSize; after both, the form's children must
  // be the very same handles in the same order.
  group.SetBounds({group.Left(), group.Top(), group.Width() + 40, group.Height() + 100});
  group.SetClientSize({group.ClientWidth() + 40, group.ClientHeight() + 100});

  EXPECT_EQ(inspection::Children(WindowOf(*Unit1::Form1)), before) << "native windows were made anew";
  EXPECT_TRUE(IsWindow(last));
  RECT new_place{};
  GetWindowRect(last, &new_place);
  EXPECT_GT(new_place.top, old_place.top) << "the last answer moved down into the new room";
  EXPECT_EQ(new_place.right - new_place.left, old_place.right - old_place.left + 40);
  // The answer chosen before the resize, index 1, is still checked on the same handle.
  EXPECT_TRUE(inspection::IsChecked(Native(*Unit1::Form1, L"ein Fahrzeug")));
}

TEST_F(Win32Test, ResultLabelShowsItsTextAtItsNewSize) {
  Unit1::Form1->Show();
  // Label1 starts hidden, but its native window exists already and is found by its text.
  HWND label = Native(*Unit1::Form1, L"Label1");
  EXPECT_FALSE(IsWindowVisible(label));
  Unit1::Form1->Label1->SetVisible(true);
  Unit1::Form1->Label1->SetCaption("Sie haben 3 Punkte erreicht!");
  EXPECT_TRUE(IsWindowVisible(label));
  EXPECT_EQ(inspection::Text(label), L"Sie haben 3 Punkte erreicht!");
  RECT place{};
  GetWindowRect(label, &place);
  // Maps the screen rectangle into the form's client coordinates, where the label must sit at 341,
  // 92; its width follows the new caption and must exceed 34.
  MapWindowPoints(HWND_DESKTOP, WindowOf(*Unit1::Form1), reinterpret_cast<POINT*>(&place), 2);
  EXPECT_EQ(place.left, 341);
  EXPECT_EQ(place.top, 92);
  EXPECT_EQ(place.right - place.left, Unit1::Form1->Label1->Width());
  EXPECT_GT(Unit1::Form1->Label1->Width(), 34);
}

TEST_F(Win32Test, HiddenOrDisabledButtonFollowsTheCore) {
  Unit1::Form1->Show();
  HWND button = Native(*Unit1::Form1, L"Button1");
  // Each core setter is mirrored at once on the native handle fetched before it.
  Unit1::Form1->Button1->SetEnabled(false);
  EXPECT_FALSE(IsWindowEnabled(button));
  Unit1::Form1->Button1->SetVisible(false);
  EXPECT_FALSE(IsWindowVisible(button));
}

TEST_F(Win32Test, WindowCaptionKeepsItsUmlauts) {
  Unit1::Form1->Show();
  // The caption is UTF-8; the literal is split so that the hex escape ends before 'f', which would
  // otherwise be read as one more hex digit.
  Unit1::Form1->SetCaption(
      "Pr\xC3\xBC"
      "fung");
  EXPECT_EQ(inspection::Text(WindowOf(*Unit1::Form1)), L"Pr\u00FCfung");
}

TEST_F(Win32Test, TabVisitsControlsInTheirTabOrder) {
  Unit1::Form1->Show();
  HWND form = WindowOf(*Unit1::Form1);
  // With the group first in tab order, the first tab stop is its first answer button; swapping the
  // orders puts Button1 first.
  EXPECT_EQ(GetNextDlgTabItem(form, nullptr, FALSE), Native(*Unit1::Form1, L"eine Augenerkrankung"));
  Unit1::Form1->Button1->SetTabOrder(0);
  Unit1::Form1->RadioGroup1->SetTabOrder(1);
  EXPECT_EQ(GetNextDlgTabItem(form, nullptr, FALSE), Native(*Unit1::Form1, L"Button1"));
}

}  // namespace
