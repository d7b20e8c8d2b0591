// A window on the terminal's views, played with keys and clicks in-process:
// each control's view takes its own input and keeps its own state, and a
// click goes by the layout the window was drawn with.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "access_key_cases.h"
#include "button_view.h"
#include "control_view.h"
#include "form_view.h"
#include "grouped_window.h"
#include "hint_line.h"
#include "input_decoder.h"
#include "radio_group_view.h"
#include "text.h"
#include "toolkit/extctrls.h"
#include "toolkit/forms.h"
#include "toolkit/platform/application.h"
#include "toolkit/stdctrls.h"
#include "views_without_terminal.h"
#include "window_input.h"
#include "window_scale.h"

namespace toolkit::tty {
namespace {

constexpr TSize kTerminalArea{80, 23};

// A shown window of 240 x 160 pixels: a group of three answers above a
// button. It fits the area at full size, a cell 8 pixels across, 16 down.
class WindowOnViews : public ::testing::Test {
 protected:
  void SetUp() override {
    views_ = &ViewsWithoutTerminal::StartApplication();
    Application->CreateForm(form_);
    form_->SetClientWidth(240);
    form_->SetClientHeight(160);
    group_ = &Add<TRadioGroup>(form_);
    group_->SetBounds({8, 8, 200, 100});
    group_->SetItems({"eins", "zwei", "drei"});
    group_->SetTabOrder(0);
    button_ = &Add<TButton>(form_);
    button_->SetBounds({8, 120, 80, 24});
    button_->SetCaption("Weiter");
    button_->SetTabOrder(1);
    button_->OnClick = [this](TObject*) { ++clicks_; };
    form_->Show();
    window_ = views_->Windows().Find(form_);
    window_->LayOutIn(kTerminalArea);
  }
  void TearDown() override { ResetApplication(nullptr); }

  template <class T>
  T& Add(TWinControl* parent) {
    T& control = form_->InsertComponent(std::make_unique<T>());
    control.SetParent(parent);
    return control;
  }

  const ControlPlace& PlaceOf(const TControl* control) const { return *window_->Layout().Find(control); }
  void ClickOn(const CellRect& cells) { ClickAt(*window_, cells.col, cells.row); }
  void ClickOnAnswer(int answer) { ClickOn(PlaceOf(group_).answers.at(answer)); }

  ViewsWithoutTerminal* views_ = nullptr;
  TForm* form_ = nullptr;
  TRadioGroup* group_ = nullptr;
  TButton* button_ = nullptr;
  FormView* window_ = nullptr;
  int clicks_ = 0;
};

TEST_F(WindowOnViews, KeysGoToTheFocusedControlsView) {
  ASSERT_EQ(window_->Focused(), group_);
  PressKey(*window_, kKeyDown);
  PressKey(*window_, kKeyDown);
  PressKey(*window_, kKeyDown);  // stays on the last answer
  PressKey(*window_, ' ');
  EXPECT_EQ(group_->ItemIndex(), 2);
  PressKey(*window_, kKeyUp);
  PressKey(*window_, ' ');
  EXPECT_EQ(group_->ItemIndex(), 1);

  PressKey(*window_, '\t');
  EXPECT_EQ(window_->Focused(), button_);
  PressKey(*window_, kKeyDown);  // nothing on a button
  PressKey(*window_, '\r');
  PressKey(*window_, ' ');
  EXPECT_EQ(clicks_, 2);
  EXPECT_EQ(group_->ItemIndex(), 1);
  EXPECT_NE(WindowHint(window_->ViewFor(*button_), false, 80), WindowHint(window_->ViewFor(*group_), false, 80));
}

// The arrows point at the answer clicked, even at the one already chosen,
// and a choice made in code moves them there too.
TEST_F(WindowOnViews, TheGroupsViewKeepsWhereTheArrowsPoint) {
  ClickOnAnswer(0);
  EXPECT_EQ(group_->ItemIndex(), 0);
  PressKey(*window_, kKeyDown);
  ClickOnAnswer(0);
  PressKey(*window_, ' ');
  EXPECT_EQ(group_->ItemIndex(), 0) << "the arrows went back to the answer clicked";

  group_->SetItemIndex(2);
  PressKey(*window_, kKeyUp);
  PressKey(*window_, ' ');
  EXPECT_EQ(group_->ItemIndex(), 1);

  group_->SetItems({"nur eine"});
  PressKey(*window_, ' ');
  EXPECT_EQ(group_->ItemIndex(), 0) << "the arrows stay on the shorter list";
}

TEST_F(WindowOnViews, AClickOnTheButtonFocusesAndPressesIt) {
  ClickOn(PlaceOf(button_).text);
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(window_->Focused(), button_);
  ClickOn(window_->Layout().frame.Moved(1, 1));  // the client area's corner: nothing there
  EXPECT_EQ(clicks_, 1);
}

// What the player clicks is what was drawn: a change of the core shows, and
// is clicked, only from the next layout on.
TEST_F(WindowOnViews, AClickGoesByTheLayoutLastDrawn) {
  const CellRect drawn = PlaceOf(button_).text;
  button_->SetLeft(120);
  ClickOn(drawn);
  EXPECT_EQ(clicks_, 1);

  window_->LayOutIn(kTerminalArea);
  ClickOn(drawn);
  EXPECT_EQ(clicks_, 1);
  ClickOn(PlaceOf(button_).text);
  EXPECT_EQ(clicks_, 2);
}

// The terminal's cursor, in the area's cells, stands inside the mark of the
// answer the arrows point at, or on the button's caption, wherever the window
// is placed or scrolled: a magnifier or braille line that follows it finds
// the player's place.
TEST_F(WindowOnViews, TheCursorStandsOnTheFocusedControl) {
  const auto on_screen = [this](const CellRect& cells) {
    return cells.Moved(window_->Origin().x, window_->Origin().y);
  };
  const auto expect_in_mark = [&](int answer) {
    const CellRect line = on_screen(PlaceOf(group_).answers.at(answer));
    EXPECT_EQ(window_->CursorCell(), (TPoint{line.col + kMarkInside, line.row})) << "answer " << answer;
  };
  const auto expect_on_caption = [&] {
    const CellRect face = on_screen(PlaceOf(button_).text);
    const int caption_start = face.col + (face.width - TextWidth(button_->Caption())) / 2;
    EXPECT_EQ(window_->CursorCell(), (TPoint{caption_start, face.row}));
  };
  for (const TSize area : {kTerminalArea, TSize{132, 43}, TSize{20, 6}}) {
    SCOPED_TRACE(testing::Message() << area.width << " x " << area.height);
    window_->SetFocus(group_);
    group_->SetItemIndex(0);
    window_->LayOutIn(area);
    expect_in_mark(0);
    PressKey(*window_, kKeyDown);
    PressKey(*window_, kKeyDown);
    window_->LayOutIn(area);
    expect_in_mark(2);
    PressKey(*window_, '\t');
    window_->LayOutIn(area);
    expect_on_caption();
    ClickOnAnswer(1);
    window_->LayOutIn(area);
    expect_in_mark(1);
  }
}

TEST_F(WindowOnViews, TheCursorFindsTheRevealedLabelWhereTheFocusIsScrolledAway) {
  TLabel& label = Add<TLabel>(form_);
  label.SetBounds({8, 150, 100, 10});
  label.SetCaption("Sie haben 3 Punkte erreicht!");
  constexpr TSize kSmallArea{20, 5};
  window_->LayOutIn(kSmallArea);
  label.SetCaption("Sie haben 2 Punkte erreicht!");  // reveals it
  window_->LayOutIn(kSmallArea);
  const CellRect text = PlaceOf(&label).text.Moved(window_->Origin().x, window_->Origin().y);
  EXPECT_EQ(window_->CursorCell(), (TPoint{text.col, text.row}));

  // Nothing that shows takes the keys, and the label has had its turn.
  PressKey(*window_, kKeyDown);
  group_->SetVisible(false);
  button_->SetVisible(false);
  window_->LayOutIn(kSmallArea);
  EXPECT_EQ(window_->CursorCell(), std::nullopt);
}

// A control whose peer goes (it leaves the window) leaves the window's
// views with it: it is neither laid out nor given the focus.
TEST_F(WindowOnViews, AControlThatLeavesTakesItsViewAlong) {
  button_->SetParent(nullptr);
  window_->LayOutIn(kTerminalArea);
  EXPECT_EQ(window_->ViewFor(*button_), nullptr);
  EXPECT_EQ(window_->Layout().Find(button_), nullptr);
  PressKey(*window_, '\t');
  EXPECT_EQ(window_->Focused(), group_);
}

// A button's face holds its caption as shown, without the marks of its
// access key.
class TerminalAccessKeys : public WindowOnViews, public ::testing::WithParamInterface<AccessKeyCase> {};

TEST_P(TerminalAccessKeys, AButtonsFaceHoldsTheCaptionAsShown) {
  const AccessKeyCase& given = GetParam();
  const int shown_width = TextWidth(given.shown);
  button_->SetBounds({8, 120, 1, 24});
  button_->SetCaption(given.caption);
  window_->LayOutIn(kTerminalArea);
  EXPECT_EQ(PlaceOf(button_).text.width, shown_width + kButtonFaceExtra);
}

INSTANTIATE_TEST_SUITE_P(Table, TerminalAccessKeys, ::testing::ValuesIn(kAccessKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Controls inside a group show over the group's inside, take the focus after
// the group and take clicks; they go with the group.
class GroupedWindowOnViews : public ::testing::Test {
 protected:
  void SetUp() override {
    views_ = &ViewsWithoutTerminal::StartApplication();
    Application->CreateForm(form_);
    form_->Build();
    form_->Show();
    window_ = views_->Windows().Find(form_);
    window_->LayOutIn(kTerminalArea);
  }
  void TearDown() override { ResetApplication(nullptr); }

  const ControlPlace* PlaceOf(const TControl* control) const { return window_->Layout().Find(control); }

  ViewsWithoutTerminal* views_ = nullptr;
  TGroupedWindow* form_ = nullptr;
  FormView* window_ = nullptr;
};

TEST_F(GroupedWindowOnViews, ShowInsideTheGroupWithEveryTextWhole) {
  const ControlPlace* group = PlaceOf(form_->Group);
  ASSERT_NE(group, nullptr);
  for (const TControl* inner :
       {static_cast<const TControl*>(form_->Note), static_cast<const TControl*>(form_->Inner)}) {
    const ControlPlace* place = PlaceOf(inner);
    ASSERT_NE(place, nullptr) << inner->Name();
    const CellRect drawn = place->view->Drawn(*place);
    EXPECT_GT(drawn.col, group->rect.col) << inner->Name();
    EXPECT_LT(drawn.Right(), group->rect.Right()) << inner->Name();
    EXPECT_GT(drawn.row, group->answers.back().row) << inner->Name() << " is below the answers";
    EXPECT_LT(drawn.Bottom(), group->rect.Bottom()) << inner->Name();
  }
  const TextsWhole whole = CheckTexts(*form_, window_->Layout());
  EXPECT_TRUE(whole.across && whole.down);
}

TEST_F(GroupedWindowOnViews, TakeTheFocusAfterTheGroupAndTheirInput) {
  ASSERT_EQ(window_->Focused(), form_->Group);
  PressKey(*window_, '\t');
  EXPECT_EQ(window_->Focused(), form_->Inner);
  PressKey(*window_, '\r');
  EXPECT_EQ(form_->inner_clicks, 1);
  PressKey(*window_, '\t');
  EXPECT_EQ(window_->Focused(), form_->Group);

  ClickAt(*window_, PlaceOf(form_->Inner)->text.col, PlaceOf(form_->Inner)->text.row);
  EXPECT_EQ(form_->inner_clicks, 2);
  EXPECT_EQ(window_->Focused(), form_->Inner);
}

TEST_F(GroupedWindowOnViews, GoWithTheGroup) {
  form_->Group->SetVisible(false);
  window_->LayOutIn(kTerminalArea);
  EXPECT_EQ(PlaceOf(form_->Inner), nullptr);
  EXPECT_EQ(PlaceOf(form_->Note), nullptr);
  EXPECT_EQ(window_->Focused(), nullptr);
}

}  // namespace
}  // namespace toolkit::tty
