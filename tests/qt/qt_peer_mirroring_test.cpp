// What the program changes in the core after a window is on screen shows at
// once on its live Qt widgets (offscreen platform).
#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "shown_first_window.h"
#include "toolkit/platform/application.h"

namespace {

class QtPeerMirroring : public ::testing::Test, public ShownFirstWindow {
 protected:
  void SetUp() override { ShowFirstWindow(); }
  void TearDown() override { toolkit::ResetApplication(nullptr); }

  // Copied into a vector so that whole snapshots compare with == and the elements can be indexed
  // by size_t.
  static std::vector<QRadioButton*> RadioButtons() {
    const auto found = WidgetOf(*Unit1::Form1->RadioGroup1).findChildren<QRadioButton*>();
    return {found.begin(), found.end()};
  }
};

TEST_F(QtPeerMirroring, WindowFollowsItsCaptionBoundsAndVisibility) {
  QWidget& window = WidgetOf(*Unit1::Form1);
  // The literal is split so that the `f` after \xBC is not read as a further hex digit of the
  // escape.
  Unit1::Form1->SetCaption(
      "Pr\xC3\xBC"
      "fung");
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Pr\xC3\xBC"
                                                    "fung"));
  Unit1::Form1->SetClientSize({640, 420});
  // Qt's widget size excludes the frame, so it matches the client size rather than the outer
  // bounds.
  EXPECT_EQ(window.size(), QSize(640, 420));
  Unit1::Form1->Hide();
  EXPECT_FALSE(window.isVisible());
}

TEST_F(QtPeerMirroring, ButtonFollowsItsCaptionBoundsAndVisibility) {
  toolkit::TButton& button = *Unit1::Form1->Button1;
  auto& push_button = dynamic_cast<QPushButton&>(WidgetOf(button));
  button.SetCaption("Weiter und fertig");
  EXPECT_EQ(push_button.text(), "Weiter und fertig");
  button.SetBounds({400, 300, 120, 40});
  EXPECT_EQ(push_button.geometry(), QRect(400, 300, 120, 40));
  button.SetEnabled(false);
  EXPECT_FALSE(push_button.isEnabled());
  button.SetVisible(false);
  EXPECT_FALSE(push_button.isVisible());
}

TEST_F(QtPeerMirroring, ChosenAnswerIsTheOnlyCheckedRadioButton) {
  toolkit::TRadioGroup& group = *Unit1::Form1->RadioGroup1;
  const std::vector<QRadioButton*> buttons = RadioButtons();
  ASSERT_EQ(buttons.size(), 4u);
  group.SetItemIndex(2);
  for (std::size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(buttons[i]->isChecked(), i == 2) << i;
  // -1 means no choice, so every radio button must be unchecked.
  group.SetItemIndex(-1);
  for (QRadioButton* button : buttons) EXPECT_FALSE(button->isChecked());
}

// A new size lays the answers out again: the same radio buttons move (and
// keep the player's choice), none is made anew.
TEST_F(QtPeerMirroring, ResizedRadioGroupMovesItsRadioButtons) {
  toolkit::TRadioGroup& group = *Unit1::Form1->RadioGroup1;
  group.SetItemIndex(1);
  const std::vector<QRadioButton*> before = RadioButtons();
  ASSERT_EQ(before.size(), 4u);
  // A QPointer turns null when its widget is deleted, which catches a replacement that happens to
  // reuse the same address.
  std::vector<QPointer<QRadioButton>> alive(before.begin(), before.end());
  const QRect old_last = before.back()->geometry();

  // Bounds and client size each grow by 40 × 100, giving the answers more room both across and
  // down.
  group.SetBounds({group.Left(), group.Top(), group.Width() + 40, group.Height() + 100});
  group.SetClientSize({group.ClientWidth() + 40, group.ClientHeight() + 100});

  for (const QPointer<QRadioButton>& button : alive) EXPECT_FALSE(button.isNull()) << "a radio button was deleted";
  EXPECT_EQ(RadioButtons(), before);
  EXPECT_EQ(WidgetOf(group).size(), QSize(group.Width(), group.Height()));
  EXPECT_GT(before.back()->geometry().top(), old_last.top()) << "the last answer moved down into the new room";
  // The last answer widens by the same 40 pixels as the group, so the answers span the group's
  // width.
  EXPECT_EQ(before.back()->geometry().width(), old_last.width() + 40);
  EXPECT_TRUE(before[1]->isChecked());
}

TEST_F(QtPeerMirroring, NewAnswersReplaceTheRadioButtons) {
  Unit1::Form1->RadioGroup1->SetItems({"ja", "nein"});
  const std::vector<QRadioButton*> buttons = RadioButtons();
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0]->text(), "ja");
  EXPECT_EQ(buttons[1]->text(), "nein");
}

}  // namespace
