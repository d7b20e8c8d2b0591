// Which catalogue the Linux program reads, by gettext's rules: the languages
// to try, the names each language is looked up under, and the folder.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "message_catalogue.h"

namespace {

using Names = std::vector<std::string>;

// tried is the expected list of languages, in the order they are looked up.
struct ChoiceCase {
  std::string name;
  std::string locale;    // what setlocale(LC_MESSAGES, "") gave
  std::string language;  // LANGUAGE
  Names tried;
  friend void PrintTo(const ChoiceCase& given, std::ostream* out) { *out << given.name; }
};

class LanguagesTried : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LanguagesTried, FollowGettextsRules) {
  EXPECT_EQ(toolkit::linux_start::LanguagesToTry(GetParam().locale, GetParam().language), GetParam().tried);
}

// The LANGUAGE list replaces the locale and drops its empty entries. A locale of C, C with a
// codeset, POSIX or nothing at all yields no languages, whatever LANGUAGE says.
INSTANTIATE_TEST_SUITE_P(Settings, LanguagesTried,
                         ::testing::Values(ChoiceCase{"TheLocale", "de_DE.UTF-8", "", {"de_DE.UTF-8"}},
                                           ChoiceCase{"TheLanguageListWins", "en_US.UTF-8", "de:en", {"de", "en"}},
                                           ChoiceCase{"EmptyPlacesInTheList", "en_US.UTF-8", ":de::fr:", {"de", "fr"}},
                                           ChoiceCase{"PlainC", "C", "de", {}},
                                           ChoiceCase{"CWithACodeset", "C.UTF-8", "de", {}},
                                           ChoiceCase{"Posix", "POSIX", "de", {}},
                                           ChoiceCase{"NoLocaleTaken", "", "de", {}}),
                         [](const auto& info) { return info.param.name; });

// Each name is shortened step by step. The codeset is also tried lowered with its punctuation
// dropped (UTF-8 to utf8, ISO-8859-1 to iso88591), then left out, and then the territory goes. A
// modifier such as @euro is tried with and without the territory before the bare forms.
TEST(CatalogueNames, GoFromTheWholeNameToTheLanguage) {
  EXPECT_EQ(toolkit::linux_start::CatalogueNames("de"), (Names{"de"}));
  EXPECT_EQ(toolkit::linux_start::CatalogueNames("de_AT"), (Names{"de_AT", "de"}));
  EXPECT_EQ(toolkit::linux_start::CatalogueNames("de_DE.UTF-8"),
            (Names{"de_DE.UTF-8", "de_DE.utf8", "de_DE", "de.UTF-8", "de.utf8", "de"}));
  EXPECT_EQ(toolkit::linux_start::CatalogueNames("de_DE.ISO-8859-1"),
            (Names{"de_DE.ISO-8859-1", "de_DE.iso88591", "de_DE", "de.ISO-8859-1", "de.iso88591", "de"}));
  EXPECT_EQ(toolkit::linux_start::CatalogueNames("de_DE@euro"), (Names{"de_DE@euro", "de@euro", "de_DE", "de"}));
}

// share/locale is placed in the folder above the program's own, so a prefix such as /tmp/quiz is
// kept. A non-empty second argument is used as it stands.
TEST(CatalogueFolder, IsBesideTheProgramsFolderUnlessNamed) {
  EXPECT_EQ(toolkit::linux_start::CatalogueFolder("/usr/bin/project1", ""), "/usr/share/locale");
  EXPECT_EQ(toolkit::linux_start::CatalogueFolder("/tmp/quiz/usr/bin/project1", ""), "/tmp/quiz/usr/share/locale");
  EXPECT_EQ(toolkit::linux_start::CatalogueFolder("/usr/bin/project1", "/opt/words"), "/opt/words");
}

}  // namespace
