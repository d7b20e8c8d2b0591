// The program's own words: a catalogue's entry is taken only where it is
// sound, and a translated pattern takes its values in the order the
// translation wants.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "toolkit/platform/translation.h"

namespace {

// One case for Fill: a pattern and what it becomes with the values eins and zwei. PrintTo prints
// only the name, so failures are reported by case.
struct FillCase {
  std::string name;
  std::string pattern;
  std::string filled;
  friend void PrintTo(const FillCase& given, std::ostream* out) { *out << given.name; }
};

class Filling : public ::testing::TestWithParam<FillCase> {};

TEST_P(Filling, PutsTheValuesWhereThePatternSays) {
  // The cases show how Fill treats its input. Slots past the two values become empty, and an
  // unparsable position is kept as written. A %d, or a lone %, also stays as written.
  EXPECT_EQ(toolkit::Fill(GetParam().pattern, {"eins", "zwei"}), GetParam().filled);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, Filling,
    ::testing::Values(
        FillCase{"InOrder", "%s und %s", "eins und zwei"}, FillCase{"ByPosition", "%2$s vor %1$s", "zwei vor eins"},
        FillCase{"PositionTwice", "%1$s, %1$s", "eins, eins"}, FillCase{"Percent", "100%% %s", "100% eins"},
        FillCase{"MoreSlotsThanValues", "%s %s %s", "eins zwei "}, FillCase{"PositionBeyondTheValues", "[%3$s]", "[]"},
        FillCase{"TooManyDigitsForAPosition", "%99999999999999999999$s", "%99999999999999999999$s"},
        FillCase{"OtherSpecifiersStayAsTheyAre", "%d %1$d %", "%d %1$d %"}, FillCase{"NoSlots", "nichts", "nichts"}),
    [](const auto& info) { return info.param.name; });

const char* g_answer = nullptr;
// Answer ignores the English text and returns g_answer at call time. Each test therefore sets the
// single entry the catalogue gives for every lookup.
const char* Answer(const char* /*english*/) { return g_answer; }

struct EntryCase {
  std::string name;
  const char* entry;
  std::string shown;
  friend void PrintTo(const EntryCase& given, std::ostream* out) { *out << given.name; }
};

class CatalogueEntries : public ::testing::TestWithParam<EntryCase> {
 protected:
  // Removes the catalogue after each case, so later tests see English again.
  void TearDown() override { toolkit::UseMessageCatalogue(nullptr); }
};

TEST_P(CatalogueEntries, AreTakenOnlyWhenSound) {
  g_answer = GetParam().entry;
  toolkit::UseMessageCatalogue(Answer);
  // Tr takes the entry only when it is non-null, non-empty and valid UTF-8. Otherwise it returns
  // the English text unchanged.
  EXPECT_EQ(toolkit::Tr("close window"), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Entries, CatalogueEntries,
                         ::testing::Values(EntryCase{"Translated",
                                                     "Fenster schlie\xc3\x9f"
                                                     "en",
                                                     "Fenster schlie\xc3\x9f"
                                                     "en"},
                                           EntryCase{"NoEntry", nullptr, "close window"},
                                           EntryCase{"EmptyEntry", "", "close window"},
                                           EntryCase{"NotUtf8",
                                                     "Fenster schlie\xdf"
                                                     "en",
                                                     "close window"}),
                         [](const auto& info) { return info.param.name; });

TEST(MessageLanguage, IsTheCataloguesOwnOrEnglish) {
  EXPECT_EQ(toolkit::MessageLanguage(), "en");
  g_answer = "Project-Id-Version: project1\nLanguage: de\nMIME-Version: 1.0\n";
  toolkit::UseMessageCatalogue(Answer);
  EXPECT_EQ(toolkit::MessageLanguage(), "de");
  // Changing g_answer changes what the installed catalogue answers without installing it again. A
  // header named X-Language does not count as Language, so the result falls back to en.
  g_answer = "Project-Id-Version: project1\nX-Language: de\n";
  EXPECT_EQ(toolkit::MessageLanguage(), "en");
  // This test has no TearDown, so it removes the catalogue itself.
  toolkit::UseMessageCatalogue(nullptr);
}

}  // namespace
