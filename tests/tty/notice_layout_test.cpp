// The notice fits every screen: its text and OK always show, its title is
// shortened rather than pushing them off.
#include "notice_layout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "text.h"

namespace toolkit::tty {
namespace {

// Two hundred forty cells is wider than any area in the cases below, where the widest is 100, so
// every case that uses this title must shorten it.
const std::wstring kLongTitle(240, L'q');

// One screen per case. title_whole says whether the title may stay unshortened, text_lines gives
// the expected number of text lines, and PrintTo makes gtest name a failing case by its name.
struct NoticeCase {
  std::string name;
  std::wstring title;
  std::wstring text;
  TSize area;
  bool framed;
  bool title_whole;
  int text_lines;
  friend void PrintTo(const NoticeCase& c, std::ostream* out) { *out << c.name; }
};

// Right() and Bottom() are compared with <=, so a part that ends exactly at the area's width or
// height still counts as inside.
bool Inside(const CellRect& part, TSize area) {
  return part.col >= 0 && part.row >= 0 && part.Right() <= area.width && part.Bottom() <= area.height;
}

class NoticePlacement : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(NoticePlacement, TextAndOkShowWholeInsideTheScreen) {
  const NoticeCase& c = GetParam();
  const NoticeLayout layout = LayOutNotice({c.title, c.text}, c.area);

  EXPECT_TRUE(Inside(layout.frame, c.area));
  // The integer division puts an odd spare cell on the right. For example, a 20-wide frame on 37
  // columns starts at (37 - 20) / 2 = 8, which leaves 9 cells after it.
  EXPECT_EQ(layout.frame.col, (c.area.width - layout.frame.width) / 2) << "centred across";
  EXPECT_TRUE(Inside(layout.ok, c.area));
  EXPECT_TRUE(layout.frame.Contains(layout.ok.col, layout.ok.row));
  // This is an ASSERT so that the per-line checks below never run on a layout with the wrong
  // number of lines.
  ASSERT_EQ(static_cast<int>(layout.lines.size()), c.text_lines);
  std::wstring shown;
  for (const PlacedText& line : layout.lines) {
    const CellRect drawn{line.col, line.row, TextWidth(line.text), 1};
    EXPECT_TRUE(Inside(drawn, c.area));
    EXPECT_FALSE(drawn.Overlaps(layout.ok)) << "the text runs into OK";
    if (layout.framed) {
      EXPECT_GT(drawn.col, layout.frame.col);
      EXPECT_LT(drawn.Right(), layout.frame.Right()) << "the text runs into the frame";
    }
    // Joining the lines with one space gives back the text only when each break fell on a single
    // space. That holds in these cases, because none has a word wider than its area.
    shown += (shown.empty() ? L"" : L" ") + line.text;
  }
  EXPECT_TRUE(shown == c.text) << "the text is not shown whole";

  EXPECT_EQ(layout.framed, c.framed);
  // An unframed notice has no close box and no title to check.
  if (!layout.framed) return;
  EXPECT_TRUE(Inside(layout.close_box, c.area));
  // " title " after the corner and a line, and a line before [x].
  EXPECT_LE(layout.frame.col + 2 + TextWidth(layout.title) + 2, layout.close_box.col);
  // In the whole cases the title comes back unchanged. In the others it must differ and end in the
  // ellipsis.
  EXPECT_EQ(layout.title == c.title, c.title_whole);
  if (!c.title_whole) {
    EXPECT_EQ(layout.title.back(), L'…');
  }
}

// The cases run from roomy screens down to small ones. A 69-cell title stays whole on 80 columns,
// the frame is kept at four lines but dropped at three, and seven columns are too narrow for a
// frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoticePlacement,
    ::testing::Values(
        NoticeCase{"Usual", L"project1", L"Korrekt", {80, 23}, true, true, 1},
        NoticeCase{"LongTitleOnEightyColumns", kLongTitle, L"Falsch", {80, 23}, true, false, 1},
        NoticeCase{"LongTitleOnAHundredColumns", kLongTitle, L"Falsch", {100, 34}, true, false, 1},
        NoticeCase{"LongTitleOnANarrowTerminal", kLongTitle, L"Falsch", {21, 11}, true, false, 1},
        NoticeCase{"TitleThatJustFits", std::wstring(69, L't'), L"Falsch", {80, 23}, true, true, 1},
        NoticeCase{
            "WideTextIsBrokenAtSpaces", L"project1", L"eins zwei drei vier fünf sechs", {16, 20}, true, false, 3},
        NoticeCase{"OddSizes", L"project1", L"Korrekt", {37, 9}, true, true, 1},
        NoticeCase{"FewLinesDropTheBlankLines", L"project1", L"Korrekt", {40, 4}, true, true, 1},
        NoticeCase{"ThreeLinesDropTheFrame", L"project1", L"Korrekt", {40, 3}, false, true, 1},
        NoticeCase{"OneLineHoldsTextAndOk", L"project1", L"Korrekt", {40, 1}, false, true, 1},
        NoticeCase{"TooNarrowForAFrame", L"project1", L"Falsch", {7, 10}, false, true, 1}),
    [](const auto& info) { return info.param.name; });

// On 6 x 3 the four words cannot all show. OK still lies inside the area, and exactly two text
// lines are kept.
TEST(NoticeLayout, OkStaysOnScreenWhenTheTextCannotAllShow) {
  const NoticeLayout layout = LayOutNotice({L"project1", L"eins zwei drei vier"}, {6, 3});
  EXPECT_TRUE(Inside(layout.ok, {6, 3}));
  EXPECT_EQ(layout.lines.size(), 2U);
}

struct ShortenCase {
  std::wstring text;
  int width;
  std::wstring shortened;
};

// Widths count cells, and the ellipsis takes one of them. At 7 this leaves "projec" plus the
// ellipsis, at 1 only the ellipsis, and at zero or below the result is empty.
TEST(Shortened, CutsToTheWidthWithAnEllipsis) {
  const ShortenCase cases[] = {
      {L"project1", 8, L"project1"}, {L"project1", 7, L"projec…"}, {L"project1", 1, L"…"},
      {L"project1", 0, L""},         {L"project1", -3, L""},       {L"Größe", 4, L"Grö…"},
  };
  for (const ShortenCase& c : cases) {
    EXPECT_TRUE(Shortened(c.text, c.width) == c.shortened) << c.width;
  }
}

// A trailing space is kept when it fits: "ein Pilz " is exactly 9 wide. Empty text still gives one
// empty line, and width 0 still places one character per line.
TEST(BrokenIntoLines, BreaksAtSpacesAndCutsWordsOnlyWhenTheyAreTooLong) {
  using Lines = std::vector<std::wstring>;
  EXPECT_EQ(BrokenIntoLines(L"Korrekt", 10), Lines{L"Korrekt"});
  EXPECT_EQ(BrokenIntoLines(L"ein Pilz ", 9), Lines{L"ein Pilz "});
  EXPECT_EQ(BrokenIntoLines(L"eins zwei drei", 9), (Lines{L"eins zwei", L"drei"}));
  EXPECT_EQ(BrokenIntoLines(L"Augenerkrankung", 6), (Lines{L"Augene", L"rkrank", L"ung"}));
  EXPECT_EQ(BrokenIntoLines(L"", 5), Lines{L""});
  EXPECT_EQ(BrokenIntoLines(L"ab", 0), (Lines{L"a", L"b"}));
}

}  // namespace
}  // namespace toolkit::tty
