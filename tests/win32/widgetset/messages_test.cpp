// The Windows program's own words follow the user's display language: German
// from the catalogue the program file carries where Windows shows German,
// English for every other language.
#include <ostream>
#include <string>

#include "toolkit/platform/translation.h"
#include "win32_fixture.h"
#include "win32_messages.h"

namespace {

// One display language to try: name labels the case through PrintTo and the suite's name
// generator, and unknown_error is the expected translation of 'unknown error'.
struct LanguageCase {
  std::string name;
  LANGID language;
  std::string unknown_error;
  friend void PrintTo(const LanguageCase& given, std::ostream* out) { *out << given.name; }
};

class Win32Messages : public Win32Test, public ::testing::WithParamInterface<LanguageCase> {
 protected:
  // Drops the catalogue the test installed, so later tests translate with none; this runs before
  // the base TearDown resets the application.
  void TearDown() override {
    toolkit::UseMessageCatalogue(nullptr);
    Win32Test::TearDown();
  }
};

TEST_P(Win32Messages, FollowTheDisplayLanguage) {
  toolkit::win32::UseMessagesFor(GetParam().language, toolkit::Application->Widgets());
  EXPECT_EQ(toolkit::Tr("unknown error"), GetParam().unknown_error);
  // The expected wording is picked from unknown_error, so every case expecting 'unknown error'
  // checks the English template; the two '%s' slots are filled in order with 'Form1' and '8'.
  EXPECT_EQ(toolkit::Fill(toolkit::Tr("cannot create the window '%s' (Windows error %s)"), {"Form1", "8"}),
            GetParam().unknown_error == "unknown error" ? "cannot create the window 'Form1' (Windows error 8)"
                                                        : "das Fenster \xc2\xbb"
                                                          "Form1\xc2\xab l\xc3\xa4sst sich nicht "
                                                          "erstellen (Windows-Fehler 8)");
}

// Swiss German checks that a German sublanguage other than the standard one still gets German, and
// French that any other language gets English.
INSTANTIATE_TEST_SUITE_P(
    Languages, Win32Messages,
    ::testing::Values(LanguageCase{"German", MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), "unbekannter Fehler"},
                      LanguageCase{"SwissGerman", MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN_SWISS), "unbekannter Fehler"},
                      LanguageCase{"English", MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), "unknown error"},
                      LanguageCase{"French", MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH), "unknown error"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
