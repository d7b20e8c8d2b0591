// The hint line: whole hints only, the least needed left out first where the
// terminal is narrow, in English and in German, and Enter named only where
// Enter does something.
#include "hint_line.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "button_view.h"
#include "radio_group_view.h"
#include "text.h"
#include "toolkit/extctrls.h"
#include "toolkit/platform/mo_catalogue.h"
#include "toolkit/stdctrls.h"
#include "toolkit/platform/translation.h"

namespace toolkit::tty {
namespace {

// Reads the German catalogue once, whole and in binary, from QUIZ_GERMAN_CATALOGUE. An unreadable
// file leaves the stream empty, so the tests assert Empty is false before relying on the
// catalogue.
const MoCatalogue& German() {
  static const MoCatalogue catalogue = [] {
    std::ifstream file(QUIZ_GERMAN_CATALOGUE, std::ios::binary);
    return MoCatalogue(std::string{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()});
  }();
  return catalogue;
}

// FindGerman fits the MessageCatalogue slot in Language and NarrowCase. It answers every lookup
// from the German catalogue.
const char* FindGerman(const char* english) { return German().Find(english); }

// The rule itself, on made-up hints: which go, and in what order the rest
// stay.
struct FitCase {
  std::string name;
  // The note goes before the hints when room allows. The width is in terminal cells, and the line
  // is FitKeyLine's exact result.
  std::wstring note;
  std::vector<KeyHint> hints;
  int width;
  std::wstring line;
  friend void PrintTo(const FitCase& fit, std::ostream* out) { *out << fit.name; }
};

// Worked example at width 13: a leading space, aaaa, two spaces, bb, two spaces, cc is 1 + 4 + 2 +
// 2 + 2 + 2 = 13 cells. At width 12 the kLess hint goes first, leaving " bb  cc".
const std::vector<KeyHint> kThreeHints{{L"aaaa", HintNeed::kLess}, {L"bb", HintNeed::kMost}, {L"cc", HintNeed::kMost}};

// With a note, the line is a space, the note, one space, then hints parted by two spaces. For
// example, " (n) aaaa  bb" is 1 + 3 + 1 + 4 + 2 + 2 = 13 cells.
const std::vector<KeyHint> kNoteAndTwo{{L"aaaa", HintNeed::kLess}, {L"bb", HintNeed::kMost}};

class FitKeyLineCases : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitKeyLineCases, KeepsWholeHintsByNeedInTheirOwnOrder) {
  const FitCase& fit = GetParam();
  EXPECT_EQ(FitKeyLine(fit.note, fit.hints, fit.width), fit.line);
}

// The cases show the ranking: kMost hints outrank the note, and the note outranks kLess hints.
// Among equals the later hint goes first. A dropped long hint can leave room for a shorter, less
// needed one. A wide character counts two cells, so " 界界" takes 5 of 6. When nothing fits, the
// line is a single space.
INSTANTIATE_TEST_SUITE_P(
    Widths, FitKeyLineCases,
    ::testing::Values(
        FitCase{"AllFitInOrderGiven", L"", kThreeHints, 13, L" aaaa  bb  cc"},
        FitCase{"RoomToSpare", L"", kThreeHints, 80, L" aaaa  bb  cc"},
        FitCase{"LeastNeededGoesFirst", L"", kThreeHints, 12, L" bb  cc"},
        FitCase{"AmongEqualsTheLaterGoes", L"", kThreeHints, 6, L" bb"},
        FitCase{"NothingFitsNothingIsCut", L"", kThreeHints, 2, L" "},
        FitCase{"NoRoomAtAll", L"", kThreeHints, 0, L" "},
        FitCase{"ALessNeededHintFillsWhatALongerOneLeaves",
                L"",
                {{L"press the button", HintNeed::kMost}, {L"next", HintNeed::kLess}},
                10,
                L" next"},
        FitCase{"NoteThenOneSpace", L"(n)", kNoteAndTwo, 7, L" (n) bb"},
        FitCase{"NoteBeforeAllHints", L"(n)", kNoteAndTwo, 13, L" (n) aaaa  bb"},
        FitCase{"NoteOverALessNeededHint", L"(n)", kNoteAndTwo, 9, L" (n) bb"},
        FitCase{"TheMostNeededOverTheNote", L"(n)", kNoteAndTwo, 6, L" bb"},
        FitCase{"NoteTooWideHintsStillShow", L"(a long note)", kNoteAndTwo, 9, L" aaaa  bb"},
        FitCase{
            "WideCharactersCountTheirCells", L"", {{L"ab", HintNeed::kLess}, {L"界界", HintNeed::kMost}}, 6, L" 界界"}),
    [](const auto& info) { return info.param.name; });

struct Language {
  std::string name;
  // A null catalogue gives the English words; FindGerman gives the German ones.
  MessageCatalogue catalogue;
  std::wstring enter;
  std::wstring close;
  friend void PrintTo(const Language& language, std::ostream* out) { *out << language.name; }
};

class HintLine : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override {
    // Asserts the German file loaded before the case's catalogue is installed. So a missing file
    // fails the English case as well as the German one.
    ASSERT_FALSE(German().Empty()) << QUIZ_GERMAN_CATALOGUE;
    UseMessageCatalogue(GetParam().catalogue);
  }
  void TearDown() override { UseMessageCatalogue(nullptr); }

  // The hints as the line shows them, between the spaces that part them.
  static std::vector<std::wstring> Pieces(const std::wstring& line, const std::wstring& note) {
    std::wstring rest = line.substr(1);
    std::vector<std::wstring> pieces;
    // Takes off the one leading space, then the note if the line starts with it, and also the
    // single space after the note when more follows.
    if (!note.empty() && rest.starts_with(note)) {
      pieces.push_back(note);
      rest.erase(0, note.size() + (rest.size() > note.size() ? 1 : 0));
    }
    for (std::size_t start = 0; start < rest.size();) {
      // When no gap of two spaces is left, gap is npos. substr then takes the rest, and start
      // jumps to the end so the loop stops.
      const std::size_t gap = rest.find(L"  ", start);
      pieces.push_back(rest.substr(start, gap - start));
      start = gap == std::wstring::npos ? rest.size() : gap + 2;
    }
    return pieces;
  }

  // The controls are declared before the views that refer to them. Members are built in
  // declaration order, so the controls exist when the views are made.
  TRadioGroup group_;
  TButton button_;
  const RadioGroupView group_view_{nullptr, group_};
  const ButtonView button_view_{nullptr, button_};
};

// From no room at all to more than enough, whatever has the focus: the line
// fits, and all it shows are whole hints, in their order.
TEST_P(HintLine, ShowsOnlyWholeHintsAtEveryWidth) {
  // nullptr means no focus, for which NoFocusHints gives the expected hints.
  const ControlView* focuses[] = {&group_view_, &button_view_, nullptr};
  for (const ControlView* focused : focuses) {
    const std::vector<KeyHint> hints = focused != nullptr ? focused->KeysHints() : NoFocusHints();
    for (bool clipped : {false, true}) {
      // Widths go from 0, where the line may still take one cell for its leading space, up to far
      // more than any line needs.
      for (int width = 0; width <= 100; ++width) {
        const std::wstring line = WindowHint(focused, clipped, width);
        SCOPED_TRACE(testing::Message() << "width " << width << (clipped ? ", clipped" : ""));
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.front(), L' ');
        EXPECT_LE(TextWidth(line), std::max(1, width));
        std::size_t next = 0;
        // The search only moves forward. Each piece must equal a hint after the last one matched,
        // which proves the pieces are whole hints in their given order.
        for (const std::wstring& piece : Pieces(line, clipped ? ClippedNote() : L"")) {
          if (piece == ClippedNote()) continue;
          while (next < hints.size() && hints[next].text != piece) ++next;
          EXPECT_LT(next, hints.size()) << "not a whole hint, or out of order: \""
                                        << std::string(piece.begin(), piece.end()) << "\"";
          ++next;
        }
      }
    }
  }
}

TEST_P(HintLine, FitsEightyColumnsWholeAndNamesEnterOnlyOnAButton) {
  const ControlView* focuses[] = {&group_view_, &button_view_, nullptr};
  for (const ControlView* focused : focuses) {
    for (bool clipped : {false, true}) {
      const std::wstring hint = WindowHint(focused, clipped, 80);
      // A width of 1000 drops nothing, so equality means no hint was dropped at 80 columns.
      EXPECT_EQ(hint, FitKeyLine(clipped ? ClippedNote() : L"",
                                 focused != nullptr ? focused->KeysHints() : NoFocusHints(), 1000))
          << "every hint shows on 80 columns";
      // The Enter word may appear only when the button has the focus, never for the radio group or
      // with no focus.
      EXPECT_EQ(hint.find(GetParam().enter) != std::wstring::npos, focused == &button_view_);
      EXPECT_EQ(hint.find(ClippedNote()) != std::wstring::npos, clipped);
      EXPECT_NE(hint.find(GetParam().close), std::wstring::npos);
    }
  }
  EXPECT_NE(NoticeHint(80).find(GetParam().enter), std::wstring::npos);
}

// The German close text is just the key part; the full German wording is checked in NarrowLines.
INSTANTIATE_TEST_SUITE_P(Languages, HintLine,
                         ::testing::Values(Language{"English", nullptr, L"Enter", L"Ctrl+W: close"},
                                           Language{"German", FindGerman, L"Eingabe", L"Strg+W: "}),
                         [](const auto& info) { return info.param.name; });

// The lines a player reads in narrow terminals, which hints stay and which go.
struct NarrowCase {
  std::string name;
  MessageCatalogue catalogue;
  // on_button picks the button's view for the focus, otherwise the radio group's view. These cases
  // never use no focus.
  bool on_button;
  bool clipped;
  int width;
  std::wstring line;
  friend void PrintTo(const NarrowCase& narrow, std::ostream* out) { *out << narrow.name; }
};

class NarrowLines : public ::testing::TestWithParam<NarrowCase> {
 protected:
  void TearDown() override { UseMessageCatalogue(nullptr); }
};

TEST_P(NarrowLines, KeepTheHintsNeededMost) {
  const NarrowCase& narrow = GetParam();
  ASSERT_FALSE(German().Empty()) << QUIZ_GERMAN_CATALOGUE;
  UseMessageCatalogue(narrow.catalogue);
  TRadioGroup group;
  TButton button;
  const RadioGroupView group_view(nullptr, group);
  const ButtonView button_view(nullptr, button);
  // The cast gives both branches of the conditional the same base pointer type.
  const ControlView* focused = narrow.on_button ? static_cast<const ControlView*>(&button_view) : &group_view;
  EXPECT_EQ(WindowHint(focused, narrow.clipped, narrow.width), narrow.line);
}

// At width 40, Tab and Ctrl+W go. Adding the note pushes out Up/Down but lets Tab back in. " (cut
// off) Enter/Space: press the button" is 1 + 9 + 1 + 29 = 40 cells, so at width 30 the note gives
// way to the button's hint.
INSTANTIATE_TEST_SUITE_P(
    Terminals, NarrowLines,
    ::testing::Values(
        NarrowCase{"Answers80", nullptr, false, false, 80,
                   L" Up/Down: answer  Space: choose  Tab: next  Ctrl+W: close window"},
        NarrowCase{"Answers40", nullptr, false, false, 40, L" Up/Down: answer  Space: choose"},
        NarrowCase{"Answers40CutOff", nullptr, false, true, 40, L" (cut off) Space: choose  Tab: next"},
        NarrowCase{"Answers30", nullptr, false, false, 30, L" Space: choose  Tab: next"},
        NarrowCase{"Answers30CutOff", nullptr, false, true, 30, L" (cut off) Space: choose"},
        NarrowCase{"Button40CutOff", nullptr, true, true, 40, L" (cut off) Enter/Space: press the button"},
        NarrowCase{"Button30CutOff", nullptr, true, true, 30, L" Enter/Space: press the button"},
        NarrowCase{"GermanAnswers80", FindGerman, false, false, 80,
                   L" Auf/Ab: Antwort  Leertaste: wählen  Tab: weiter  Strg+W: schließen"},
        NarrowCase{"GermanAnswers40", FindGerman, false, false, 40, L" Auf/Ab: Antwort  Leertaste: wählen"},
        NarrowCase{"GermanAnswers40CutOff", FindGerman, false, true, 40, L" (gekürzt) Leertaste: wählen"},
        NarrowCase{"GermanAnswers30", FindGerman, false, false, 30, L" Leertaste: wählen"},
        NarrowCase{"GermanButton40CutOff", FindGerman, true, true, 40, L" (gekürzt) Eingabe/Leertaste: drücken"},
        NarrowCase{"GermanButton30CutOff", FindGerman, true, true, 30, L" Eingabe/Leertaste: drücken"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace toolkit::tty
