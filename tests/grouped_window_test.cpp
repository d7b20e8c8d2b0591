// Controls inside a radio group on the in-memory widget set: they get peers
// with the group, and the player's clicks reach them while the group can
// take input.
#include <gtest/gtest.h>

#include "grouped_window.h"
#include "window_in_code.h"

namespace {

class GroupedWindowHeadless : public WindowInCode {
 protected:
  void SetUp() override {
    WindowInCode::SetUp();
    toolkit::Application->CreateForm(grouped);
    grouped->Build();
    grouped->Show();
  }

  TGroupedWindow* grouped = nullptr;
};

TEST_F(GroupedWindowHeadless, ShowWithTheGroupAndTakeClicksWhileItIsEnabled) {
  EXPECT_NE(grouped->Inner->Peer(), nullptr);
  EXPECT_NE(grouped->Note->Peer(), nullptr);
  EXPECT_TRUE(grouped->Inner->IsShowing());

  player->Click("GroupedWindow", "Inner")
      .Then([this] { grouped->Group->SetEnabled(false); })
      .Click("GroupedWindow", "Inner")
      .Then([this] {
        grouped->Group->SetEnabled(true);
        grouped->Group->SetVisible(false);
      })
      .Click("GroupedWindow", "Inner");
  player->RunLoop();
  EXPECT_EQ(grouped->inner_clicks, 1);
  EXPECT_FALSE(grouped->Inner->IsShowing());
}

}  // namespace
