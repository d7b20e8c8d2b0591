// Every window and control holds the values its description gives.
#include <gtest/gtest.h>

#include "quiz_fixture.h"

using toolkit::TChildControlResizeStyle;
using toolkit::TControlChildrenLayout;
using toolkit::TRect;

namespace {

struct WindowCase {
  const char* name;
  const char* caption;
  TRect bounds;
  TRect group;
  toolkit::TSize group_client;
  const char* question;
  std::vector<std::string> answers;
  TRect button;
};

void PrintTo(const WindowCase& window, std::ostream* out) { *out << window.name; }

const WindowCase kWindows[] = {
    {"Form1", "Form1", {495, 179, 599, 398}, {38, 25, 256, 271}, {252, 251}, "Was ist ein Glaukom?",
     {"eine Augenerkrankung", "ein Fahrzeug", "eine Schwellung im Gesicht", "ein Molek\xC3\xBCl"},
     {453, 321, 105, 39}},
    {"Form2", "Form2", {444, 258, 623, 394}, {27, 36, 262, 302}, {258, 282}, "Was ist ein Axolotl?",
     {"ein Tier", "eine Pflanze", "ein Pilz ", "ein Phantasiewesen"},
     {495, 321, 100, 36}},
    {"Form3", "Form3", {412, 208, 593, 395}, {29, 31, 274, 322}, {270, 302}, "Wozu wird Coltan ben\xC3\xB6tigt?",
     {"als Nahrungsmittelzusatz", "als Halbleiterbaustein", "als Isolierung", "als Treibstoff f\xC3\xBCr Motoren"},
     {440, 328, 108, 32}},
};

toolkit::TForm* FormNamed(const std::string& name) {
  for (toolkit::TForm* form : toolkit::Application->Forms()) {
    if (form->Name() == name) return form;
  }
  return nullptr;
}

}  // namespace

class WindowTable : public QuizTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(WindowTable, HoldsEveryStoredValue) {
  const WindowCase& expected = GetParam();
  Play();
  toolkit::TForm* form = FormNamed(expected.name);
  ASSERT_NE(form, nullptr);

  EXPECT_EQ(form->Caption(), expected.caption);
  EXPECT_EQ(form->BoundsRect(), expected.bounds);
  EXPECT_EQ(form->ClientWidth(), expected.bounds.width);
  EXPECT_EQ(form->ClientHeight(), expected.bounds.height);

  auto* group = dynamic_cast<toolkit::TRadioGroup*>(form->FindComponent("RadioGroup1"));
  auto* button = dynamic_cast<toolkit::TButton*>(form->FindComponent("Button1"));
  ASSERT_NE(group, nullptr);
  ASSERT_NE(button, nullptr);

  EXPECT_EQ(group->BoundsRect(), expected.group);
  EXPECT_EQ(group->ClientWidth(), expected.group_client.width);
  EXPECT_EQ(group->ClientHeight(), expected.group_client.height);
  EXPECT_EQ(group->Caption(), expected.question);
  EXPECT_EQ(group->Items(), expected.answers);
  EXPECT_EQ(group->ItemIndex(), -1);
  EXPECT_EQ(group->TabOrder(), 0);
  EXPECT_TRUE(group->AutoFill());
  const toolkit::TControlChildSizing& sizing = group->ChildSizing();
  EXPECT_EQ(sizing.ControlsPerLine, 1);
  EXPECT_EQ(sizing.Layout, TControlChildrenLayout::cclLeftToRightThenTopToBottom);
  EXPECT_EQ(sizing.EnlargeHorizontal, TChildControlResizeStyle::crsHomogenousChildResize);
  EXPECT_EQ(sizing.EnlargeVertical, TChildControlResizeStyle::crsHomogenousChildResize);
  EXPECT_EQ(sizing.ShrinkHorizontal, TChildControlResizeStyle::crsScaleChilds);
  EXPECT_EQ(sizing.ShrinkVertical, TChildControlResizeStyle::crsScaleChilds);
  EXPECT_EQ(sizing.LeftRightSpacing, 6);

  EXPECT_EQ(button->BoundsRect(), expected.button);
  EXPECT_EQ(button->Caption(), "Button1");
  EXPECT_EQ(button->TabOrder(), 1);
  EXPECT_TRUE(static_cast<bool>(button->OnClick));

  const std::vector<toolkit::TControl*> tab_order{group, button};
  EXPECT_EQ(form->TabOrderList(), tab_order);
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

INSTANTIATE_TEST_SUITE_P(QuestionWindows, WindowTable, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuizTest, FirstWindowHoldsTheHiddenResultLabel) {
  Play();
  toolkit::TLabel* label = Unit1::Form1->Label1;
  EXPECT_EQ(label->BoundsRect(), (TRect{341, 92, 34, 15}));
  EXPECT_EQ(label->Caption(), "Label1");
  EXPECT_FALSE(label->Visible());
  EXPECT_FALSE(label->ParentColor());
  EXPECT_TRUE(label->Enabled());
}

TEST_F(QuizTest, TextsKeepTheirLettersAndTheirTrailingSpace) {
  Play();
  EXPECT_EQ(Unit1::Form1->RadioGroup1->Items()[3], "ein Molek\xC3\xBCl");
  EXPECT_EQ(Unit2::Form2->RadioGroup1->Items()[2], "ein Pilz ");
  EXPECT_EQ(Unit3::Form3->RadioGroup1->Caption(), "Wozu wird Coltan ben\xC3\xB6tigt?");
  EXPECT_EQ(Unit3::Form3->RadioGroup1->Items()[3], "als Treibstoff f\xC3\xBCr Motoren");
  // One letter each, as the player sees them.
  EXPECT_EQ(toolkit::Application->Widgets().MeasureText("\xC3\xBC").width,
            toolkit::headless::HeadlessWidgetSet::kCharWidth);
}
