// Controls inside a radio group on the in-memory widget set: they get peers
// with the group, and the player's clicks reach them while the group can
// take input.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "grouped_window.h"
#include "headless_widgetset.h"

namespace {

class GroupedWindowHeadless : public ::testing::Test {
 protected:
  void SetUp() override {
    auto widget_set = std::make_unique<toolkit::headless::HeadlessWidgetSet>();
    player = widget_set.get();
    toolkit::ResetApplication(std::move(widget_set));
    toolkit::Application->Initialize();
    toolkit::Application->CreateForm(form);
    form->Build();
    form->Show();
  }
  void TearDown() override { toolkit::ResetApplication(nullptr); }

  toolkit::headless::HeadlessWidgetSet* player = nullptr;
  TGroupedWindow* form = nullptr;
};

TEST_F(GroupedWindowHeadless, ShowWithTheGroupAndTakeClicksWhileItIsEnabled) {
  EXPECT_NE(form->Inner->Peer(), nullptr);
  EXPECT_NE(form->Note->Peer(), nullptr);
  EXPECT_TRUE(form->Inner->IsShowing());

  player->Click("GroupedWindow", "Inner")
      .Then([this] { form->Group->SetEnabled(false); })
      .Click("GroupedWindow", "Inner")
      .Then([this] { form->Group->SetEnabled(true); form->Group->SetVisible(false); })
      .Click("GroupedWindow", "Inner");
  player->RunLoop();
  EXPECT_EQ(form->inner_clicks, 1);
  EXPECT_FALSE(form->Inner->IsShowing());
}

}  // namespace
