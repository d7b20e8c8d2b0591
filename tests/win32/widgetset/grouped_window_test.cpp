// Controls inside a radio group on native Windows controls: they show, Tab
// stops at the button, and a click on it reaches its handler while the group
// can take input. The same small description as on the other widget sets.
#include "grouped_window.h"
#include "win32_fixture.h"

namespace {

TEST_F(Win32Test, ControlsInsideAGroupShowTakeTheFocusAndClicks) {
  // Its description is read from the test, not from the program's resources.
  toolkit::RequireDerivedFormResource = false;
  TGroupedWindow* grouped = nullptr;
  toolkit::Application->CreateForm(grouped);
  grouped->Build();
  grouped->Show();
  HWND inner = Native(*grouped, L"Innen");
  HWND note = Native(*grouped, L"Hinweis");
  ASSERT_NE(inner, nullptr);
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(IsWindowVisible(inner));
  EXPECT_TRUE(IsWindowVisible(note));
  EXPECT_NE(GetWindowLongW(inner, GWL_STYLE) & WS_TABSTOP, 0);

  SendMessageW(inner, BM_CLICK, 0, 0);
  EXPECT_EQ(grouped->inner_clicks, 1);
  grouped->Group->SetEnabled(false);
  SendMessageW(inner, BM_CLICK, 0, 0);
  EXPECT_EQ(grouped->inner_clicks, 1);
}

}  // namespace
