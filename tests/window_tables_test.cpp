// Every window and control holds the values its description gives.
#include <gtest/gtest.h>

#include "quiz_fixture.h"
#include "quiz_windows.h"

using toolkit::TChildControlResizeStyle;
using toolkit::TControlChildrenLayout;
using toolkit::TRect;

namespace {

using quiz_windows::QuestionWindow;

// Copies the table's rectangle, given as left, top, width and height, field by field into the
// toolkit's rectangle.
TRect Bounds(const quiz_windows::Rect& r) { return {r.left, r.top, r.width, r.height}; }

// Finds a created form by its Name, and returns nullptr when none matches.
toolkit::TForm* FormNamed(const std::string& name) {
  for (toolkit::TForm* form : toolkit::Application->Forms()) {
    if (form->Name() == name) return form;
  }
  return nullptr;
}

}  // namespace

namespace quiz_windows {
// Lets gtest print a window parameter by its name in failure messages.
void PrintTo(const QuestionWindow& window, std::ostream* out) { *out << window.name; }
}  // namespace quiz_windows

class WindowTable : public QuizTest, public ::testing::WithParamInterface<QuestionWindow> {};

TEST_P(WindowTable, HoldsEveryStoredValue) {
  const QuestionWindow& expected = GetParam();
  Play();
  toolkit::TForm* form = FormNamed(expected.name);
  ASSERT_NE(form, nullptr);

  EXPECT_EQ(form->Caption(), expected.caption);
  EXPECT_EQ(form->BoundsRect(), Bounds(expected.bounds));
  // The table's width and height are checked both as the bounds and as the client size.
  EXPECT_EQ(form->ClientWidth(), expected.bounds.width);
  EXPECT_EQ(form->ClientHeight(), expected.bounds.height);

  auto* group = dynamic_cast<toolkit::TRadioGroup*>(form->FindComponent("RadioGroup1"));
  auto* button = dynamic_cast<toolkit::TButton*>(form->FindComponent("Button1"));
  ASSERT_NE(group, nullptr);
  ASSERT_NE(button, nullptr);

  EXPECT_EQ(group->BoundsRect(), Bounds(expected.group));
  EXPECT_EQ(group->ClientWidth(), expected.group_client_width);
  EXPECT_EQ(group->ClientHeight(), expected.group_client_height);
  EXPECT_EQ(group->Caption(), expected.question);
  EXPECT_EQ(group->Items(), quiz_windows::Answers(expected));
  // No answer is chosen at the start; the group comes first in tab order and the button second.
  EXPECT_EQ(group->ItemIndex(), -1);
  EXPECT_EQ(group->TabOrder(), 0);
  EXPECT_TRUE(group->AutoFill());
  // One answer per line, top to bottom; enlarging shares the room evenly among the answers,
  // shrinking scales them, with 6 pixels of spacing left and right.
  const toolkit::TControlChildSizing& sizing = group->ChildSizing();
  EXPECT_EQ(sizing.ControlsPerLine, 1);
  EXPECT_EQ(sizing.Layout, TControlChildrenLayout::cclLeftToRightThenTopToBottom);
  EXPECT_EQ(sizing.EnlargeHorizontal, TChildControlResizeStyle::crsHomogenousChildResize);
  EXPECT_EQ(sizing.EnlargeVertical, TChildControlResizeStyle::crsHomogenousChildResize);
  EXPECT_EQ(sizing.ShrinkHorizontal, TChildControlResizeStyle::crsScaleChilds);
  EXPECT_EQ(sizing.ShrinkVertical, TChildControlResizeStyle::crsScaleChilds);
  EXPECT_EQ(sizing.LeftRightSpacing, 6);

  EXPECT_EQ(button->BoundsRect(), Bounds(expected.button));
  EXPECT_EQ(button->Caption(), "Button1");
  EXPECT_EQ(button->TabOrder(), 1);
  EXPECT_TRUE(static_cast<bool>(button->OnClick));

  const std::vector<toolkit::TControl*> tab_order{group, button};
  EXPECT_EQ(form->TabOrderList(), tab_order);
  // Every control is enabled, parented and owned by the form; only Label1 may be hidden.
  for (toolkit::TControl* control : form->Controls()) {
    EXPECT_TRUE(control->Enabled()) << control->Name();
    EXPECT_EQ(control->Parent(), form);
    EXPECT_EQ(control->Owner(), form);
    if (control->Name() != "Label1") {
      EXPECT_TRUE(control->Visible()) << control->Name();
    }
  }
}

TEST_P(WindowTable, ListsTheAnswersOneBelowTheOtherFillingTheGroup) {
  Play();
  toolkit::TForm* form = FormNamed(GetParam().name);
  // Laid out with the widget set's text measure, which comes with the peers.
  form->HandleNeeded();
  auto* group = dynamic_cast<toolkit::TRadioGroup*>(form->FindComponent("RadioGroup1"));
  const std::vector<TRect> places = group->ItemBounds();
  ASSERT_EQ(places.size(), 4u);
  // Each answer must start where the previous one ended, beginning at 0, so together they fill the
  // client height without gaps; with 6 pixels on each side, the width is ClientWidth - 12.
  int next_top = 0;
  for (const TRect& place : places) {
    EXPECT_EQ(place.left, 6);
    EXPECT_EQ(place.width, group->ClientWidth() - 12);
    EXPECT_EQ(place.top, next_top);
    EXPECT_LE(std::abs(place.height - places[0].height), 1) << "spare room is shared out evenly";
    next_top = place.top + place.height;
  }
  EXPECT_EQ(next_top, group->ClientHeight());
  // The frame: an equal border left, right and below; the caption band on top.
  const toolkit::TPoint origin = group->ClientOrigin();
  EXPECT_EQ(origin.x * 2 + group->ClientWidth(), group->Width());
  EXPECT_EQ(origin.y + group->ClientHeight() + origin.x, group->Height());
}

INSTANTIATE_TEST_SUITE_P(QuestionWindows, WindowTable, ::testing::ValuesIn(quiz_windows::kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

// Label1 is not among the rows of kWindows, so it is checked here against its own stored
// rectangle; it is hidden yet enabled, with ParentColor off.
TEST_F(QuizTest, FirstWindowHoldsTheHiddenResultLabel) {
  Play();
  toolkit::TLabel* label = Unit1::Form1->Label1;
  EXPECT_EQ(label->BoundsRect(), Bounds(quiz_windows::kResultLabel));
  EXPECT_EQ(label->Caption(), "Label1");
  EXPECT_FALSE(label->Visible());
  EXPECT_FALSE(label->ParentColor());
  EXPECT_TRUE(label->Enabled());
}
