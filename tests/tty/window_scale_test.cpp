// The shipped windows scaled to terminals of common and awkward sizes: each
// takes the room the terminal offers, up to its full size, and no text is
// ever cut; at 80 x 24 and above each shows whole.
#include "window_scale.h"

#include <gtest/gtest.h>

#include <ostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form_view.h"
#include "input_decoder.h"
#include "toolkit/extctrls.h"
#include "toolkit/forms.h"
#include "toolkit/platform/application.h"
#include "toolkit/stdctrls.h"
#include "window_input.h"
#include "unit1.h"
#include "unit2.h"
#include "unit3.h"
#include "views_without_terminal.h"

namespace toolkit::tty {
namespace {

struct TerminalSize {
  std::string name;
  TSize size;
  bool whole;  // every window shows whole
  friend void PrintTo(const TerminalSize& t, std::ostream* out) { *out << t.name; }
};

// The windows are built from their stored descriptions, with their peers made
// as a first show would make them.
class ShippedWindows : public ::testing::TestWithParam<TerminalSize> {
 protected:
  void SetUp() override {
    views_ = &ViewsWithoutTerminal::StartApplication();
    Application->CreateForm(Unit1::Form1);
    Application->CreateForm(Unit2::Form2);
    Application->CreateForm(Unit3::Form3);
    for (TForm* form : Windows()) form->HandleNeeded();
  }
  void TearDown() override { ResetApplication(nullptr); }

  // The area the windows get: all of the terminal but its hint line.
  static TSize Area(TSize terminal) { return {terminal.width, terminal.height - 1}; }

  static void ShowResult() {
    Unit1::Form1->Button1->SetVisible(false);
    Unit1::Form1->Label1->SetVisible(true);
    Unit1::Form1->Label1->SetCaption("Sie haben 3 Punkte erreicht!");
  }

  static std::vector<TForm*> Windows() { return {Unit1::Form1, Unit2::Form2, Unit3::Form3}; }

  FormView& WindowView(const TForm* form) const { return *views_->Windows().Find(form); }
  WindowLayout LayOut(const TForm* form, TSize area) const { return LayOutWindowIn(WindowView(form), area); }

 private:
  ViewsWithoutTerminal* views_ = nullptr;
};

void ExpectTextsWhole(const TForm& form, const WindowLayout& layout) {
  const TextsWhole whole = CheckTexts(form, layout);
  EXPECT_TRUE(whole.across) << form.Name() << ": a text is cut at the side";
  EXPECT_TRUE(whole.down) << form.Name() << ": two lines of text share a line";
}

bool Fits(const WindowLayout& layout, TSize area) {
  return layout.frame.width <= area.width && layout.frame.height <= area.height;
}

bool AtFullSize(const TForm& form, const WindowLayout& layout) {
  return layout.frame.width == CellsAtFullSize(form.ClientWidth(), kPixelsPerColumn) + 2 &&
         layout.frame.height == CellsAtFullSize(form.ClientHeight(), kPixelsPerRow) + 2;
}

TEST_P(ShippedWindows, KeepEveryTextWholeAndShowWholeFromSeventySevenByTwelve) {
  const TSize area = Area(GetParam().size);
  bool all_fit = true;
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) ShowResult();
    for (TForm* form : Windows()) {
      const WindowLayout layout = LayOut(form, area);
      ExpectTextsWhole(*form, layout);
      all_fit = all_fit && Fits(layout, area);
      // Never larger than at full size, however large the terminal.
      EXPECT_LE(layout.frame.width, CellsAtFullSize(form->ClientWidth(), kPixelsPerColumn) + 2);
      EXPECT_LE(layout.frame.height, CellsAtFullSize(form->ClientHeight(), kPixelsPerRow) + 2);
    }
  }
  EXPECT_EQ(all_fit, GetParam().whole);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ShippedWindows,
    ::testing::Values(TerminalSize{"T80x24", {80, 24}, true}, TerminalSize{"T100x35", {100, 35}, true},
                      TerminalSize{"T132x43", {132, 43}, true}, TerminalSize{"T1000x500", {1000, 500}, true},
                      TerminalSize{"SmallestWhole77x12", {77, 12}, true}, TerminalSize{"T81x17", {81, 17}, true},
                      TerminalSize{"OneLineShort77x11", {77, 11}, false},
                      TerminalSize{"OneColumnShort76x24", {76, 24}, false}, TerminalSize{"T60x20", {60, 20}, false},
                      TerminalSize{"T40x12", {40, 12}, false}, TerminalSize{"T80x2", {80, 2}, false},
                      TerminalSize{"T1x1", {1, 1}, false}),
    [](const auto& info) { return info.param.name; });

using ShippedWindowsScale = ShippedWindows;

TEST_F(ShippedWindowsScale, ARoomyTerminalShowsFullSizeAndAnEightyByTwentyFourOneScalesDown) {
  for (TForm* form : Windows()) {
    EXPECT_TRUE(AtFullSize(*form, LayOut(form, Area({100, 35})))) << form->Name();
    const WindowLayout small = LayOut(form, Area({80, 24}));
    EXPECT_FALSE(AtFullSize(*form, small)) << form->Name();
    EXPECT_EQ(small.frame.height, 23) << form->Name() << " takes every line offered";
  }
}

TEST_F(ShippedWindowsScale, TooSmallATerminalCutsTheWindowButNotItsTexts) {
  const WindowLayout narrow = LayOut(Unit1::Form1, Area({60, 20}));
  EXPECT_GT(narrow.frame.width, 60);
  EXPECT_LE(narrow.frame.height, 19) << "the lines still fit";
  const WindowLayout one_line = LayOut(Unit1::Form1, {80, 1});
  EXPECT_GT(one_line.frame.height, 1);
  ExpectTextsWhole(*Unit1::Form1, one_line);
}

TEST_F(ShippedWindowsScale, TheCheckFindsCutTexts) {
  TForm& form = *Unit1::Form1;
  WindowLayout layout = LayOut(&form, Area({80, 24}));
  ASSERT_TRUE(CheckTexts(form, layout).across && CheckTexts(form, layout).down);

  WindowLayout narrow = layout;
  narrow.controls.front().answers[2].width -= 1;  // "( ) eine Schwellung im Gesicht" loses its last letter
  EXPECT_FALSE(CheckTexts(form, narrow).across);

  WindowLayout crowded = layout;
  crowded.controls.front().answers[1].row = crowded.controls.front().answers[0].row;
  EXPECT_FALSE(CheckTexts(form, crowded).down);

  WindowLayout overlapping = layout;
  const ControlPlace& group = overlapping.controls.front();
  ControlPlace& button = overlapping.controls.back();
  button.text = {group.rect.col + 2, group.answers[0].row, button.text.width, 1};  // onto the first answer
  const TextsWhole whole = CheckTexts(form, overlapping);
  EXPECT_FALSE(whole.across || whole.down);

  WindowLayout cut_title = layout;
  cut_title.close_box.col = 9;  // "┌─ Form1 ─" needs ten cells before [x]
  EXPECT_FALSE(CheckTexts(form, cut_title).across);
}

// On a terminal of two lines only one line of the window shows: it is the
// line of the answer the arrow keys point at, as they move down the group.
TEST_F(ShippedWindowsScale, ACutOffWindowScrollsToTheAnswerTheArrowKeysPointAt) {
  TForm& form = *Unit1::Form1;
  form.Show();
  FormView& window = WindowView(&form);
  const TSize area = Area({80, 2});
  ASSERT_EQ(window.Focused(), Unit1::Form1->RadioGroup1);
  for (int answer = 0; answer < 3; ++answer) {
    if (answer > 0) PressKey(window, kKeyDown);
    window.LayOutIn(area);
    const ControlPlace& group = *window.Layout().Find(Unit1::Form1->RadioGroup1);
    ASSERT_GE(group.answers.size(), 3U);
    EXPECT_EQ(window.Origin().y + group.answers[answer].row, 0) << "answer " << answer;
  }
}

// However small the terminal, what the focused control draws (the button's
// face, the answer the arrows point at) is scrolled into view, whole where it
// fits, and with it the terminal's cursor, which stands on it.
TEST_F(ShippedWindowsScale, TheFocusAndTheCursorStayInViewInEveryTerminal) {
  for (TForm* form : Windows()) {
    form->Show();
    FormView& window = WindowView(form);
    for (const TSize terminal :
         {TSize{30, 8}, TSize{40, 10}, TSize{40, 12}, TSize{60, 20}, TSize{20, 6}, TSize{80, 2}}) {
      const TSize area = Area(terminal);
      for (int press = 0; press < 6; ++press) {
        window.LayOutIn(area);
        const TControl* focused = window.Focused();
        ASSERT_NE(focused, nullptr);
        const std::string where = form->Name() + " " + focused->Name() + " in " + std::to_string(terminal.width) +
                                  " x " + std::to_string(terminal.height) + ", step " + std::to_string(press);
        const ControlPlace& place = *window.Layout().Find(focused);
        const CellRect shown = place.view->FocusArea(place).Moved(window.Origin().x, window.Origin().y);
        if (shown.width <= area.width) {
          EXPECT_TRUE(shown.col >= 0 && shown.Right() <= area.width) << where;
        }
        if (shown.height <= area.height) {
          EXPECT_TRUE(shown.row >= 0 && shown.Bottom() <= area.height) << where;
        }
        const std::optional<TPoint> cursor = window.CursorCell();
        ASSERT_TRUE(cursor.has_value()) << where;
        EXPECT_TRUE(shown.Contains(cursor->x, cursor->y)) << where;
        PressKey(window, press % 3 == 2 ? int{'\t'} : int{kKeyDown});
      }
    }
    form->Hide();
  }
}

}  // namespace
}  // namespace toolkit::tty
