// The language of the program's own words, chosen as GNU gettext chooses
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG): German for German, English for
// everything else, and English whenever the catalogue is missing, damaged or
// of another version. The locales are built with localedef, as a system
// would have them, once per run by the CTest fixture tty_locales; the
// catalogues are the build tree's, found beside the program as the
// package's are.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "child_process.h"

namespace {

// The broken catalogue folders sit under one work folder, each laid out as
// de/LC_MESSAGES/project1.mo so that TEXTDOMAINDIR can point at it.
const std::string kWork = std::string(QUIZ_TEST_WORK_DIR) + "/message-language";
const std::string kLocales = QUIZ_TEST_LOCALES;
const std::string kBrokenCatalogues = kWork + "/broken";
const std::string kOtherVersion = kWork + "/other-version";
const std::string kTruncated = kWork + "/truncated";

// std::system returns 0 only when the shell ran and the command exited with 0.
bool Succeeds(const std::string& command) { return std::system(command.c_str()) == 0; }

// Cases run side by side, each process making the same files: each file is
// written aside and renamed into place, so that no case's program ever reads
// one half written.
std::string Aside(const std::string& path) { return path + "." + std::to_string(getpid()); }

// rename replaces the target in one step, so a reader sees the old file or the new one whole. The
// error_code overload reports failure as false instead of throwing.
bool MoveIntoPlace(const std::string& aside, const std::string& path) {
  std::error_code failed;
  std::filesystem::rename(aside, path, failed);
  return !failed;
}

// The aside name carries the pid, so two processes writing the same path never share a
// half-written file.
bool Write(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(Aside(path), std::ios::binary) << bytes;
  return MoveIntoPlace(Aside(path), path);
}

// A file that cannot be opened reads as an empty string.
std::string Read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct LanguageCase {
  std::string name;
  std::vector<std::string> environment;
  bool german;
  // With this set, ü is expected as one byte instead of its two UTF-8 bytes.
  bool latin1 = false;  // the German comes in the locale's Latin-1
  friend void PrintTo(const LanguageCase& given, std::ostream* out) { *out << given.name; }
};

class MessageLanguage : public ::testing::TestWithParam<LanguageCase> {
 protected:
  // This runs once per process before the cases. Each step is joined with &&, so after the first
  // missing piece built_ stays false and the later steps are skipped.
  static void SetUpTestSuite() {
    built_ = true;
    // Each locale counts as built when a file that the fixture's localedef run leaves in its
    // folder is there.
    for (const char* locale : {"de_DE.UTF-8", "en_US.UTF-8", "fr_FR.UTF-8", "de_DE.ISO-8859-1"}) {
      built_ = built_ && std::filesystem::exists(kLocales + "/" + locale + "/LC_MESSAGES/SYS_LC_MESSAGES");
    }
    const std::string german = Read(QUIZ_GERMAN_CATALOGUE);
    // A missing catalogue reads as empty and fails here, which also keeps the truncation below
    // from working on nothing.
    built_ = built_ && german.size() > 64;
    // Damaged: bytes that are no catalogue at all, and a real one cut off.
    built_ = built_ && Write(kBrokenCatalogues + "/de/LC_MESSAGES/project1.mo", std::string(200, '\xff'));
    // This is the first half of the real catalogue's bytes.
    built_ = built_ && Write(kTruncated + "/de/LC_MESSAGES/project1.mo", german.substr(0, german.size() / 2));
    // Another version's catalogue: German for sentences this program no
    // longer says.
    const std::string source = kWork + "/other.po";
    // The header gives the charset, so msgfmt accepts the UTF-8 guillemets. The only msgid,
    // "unknown option '%s'; see --help", differs from the program's "unknown option '%s';
    // 'project1 --help' lists the options", so the lookup misses and the English stays.
    built_ = built_ && Write(source,
                             "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\nLanguage: de\\n\"\n\n"
                             "msgid \"unknown option '%s'; see --help\"\nmsgstr \"unbekannte Option »%s«\"\n");
    const std::string compiled = kOtherVersion + "/de/LC_MESSAGES/project1.mo";
    std::filesystem::create_directories(std::filesystem::path(compiled).parent_path());
    // msgfmt writes to the aside name, which is then renamed into place like the other files.
    built_ = built_ && Succeeds("msgfmt -o '" + Aside(compiled) + "' '" + source + "'") &&
             MoveIntoPlace(Aside(compiled), compiled);
  }
  static bool built_;
};

bool MessageLanguage::built_ = false;

// One assertion explains a missing setup, instead of every language check failing on its own.
TEST_P(MessageLanguage, HelpAndErrorsSpeakTheChosenLanguage) {
  ASSERT_TRUE(built_) << "the locales (built in " << kLocales
                      << " by the CTest fixture tty_locales: run the cases through ctest) or the test catalogues "
                         "(gettext's msgfmt) are missing";
  const LanguageCase& given = GetParam();
  // LOCPATH points glibc's locale lookup at the built locales. No TERM and no DISPLAY are set, so
  // the bare run ends with the no-display error, and NoLocaleAtAll really has no locale variable.
  std::vector<std::string> environment{"PATH=/usr/bin:/bin", "LOCPATH=" + kLocales};
  environment.insert(environment.end(), given.environment.begin(), given.environment.end());

  // These three runs cover help on standard output (status 0), the unknown-option line (status 2)
  // and the start-up failure (status 1).
  const Finished help = RunToEnd({QUIZ_PROGRAM, "--help"}, environment);
  const Finished unknown = RunToEnd({QUIZ_PROGRAM, "--no-such-option"}, environment);
  const Finished no_display = RunToEnd({QUIZ_PROGRAM}, environment);

  EXPECT_EQ(help.exit_status, 0) << help.err;
  EXPECT_EQ(unknown.exit_status, 2) << unknown.err;
  EXPECT_EQ(no_display.exit_status, 1) << no_display.err;
  if (given.german) {
    // In Latin-1, ü is the single byte 0xFC; in UTF-8 it is the pair C3 BC.
    const std::string umlaut = given.latin1 ? "\xfc" : "\xc3\xbc";  // ü
    // rfind with position 0 can only match at the start, so this is a starts-with check.
    EXPECT_EQ(help.out.rfind("Aufruf: project1 [OPTION]...", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("R" + umlaut + "ckgabewert:"), std::string::npos) << help.out;
    // The guillemets » and « are 0xBB and 0xAB in Latin-1, and C2 BB and C2 AB in UTF-8.
    EXPECT_EQ(unknown.err,
              given.latin1 ? "project1: Fehler: unbekannte Option \xbb--no-such-option\xab; \xbbproject1 --help\xab "
                             "zeigt die Optionen\n"
                           : "project1: Fehler: unbekannte Option \xc2\xbb--no-such-option\xc2\xab; "
                             "\xc2\xbbproject1 --help\xc2\xab zeigt die Optionen\n");
    EXPECT_EQ(no_display.err.rfind("project1: Fehler: keine Anzeige (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt) "
                                   "und kein Terminal (weder die Standardeingabe noch die Standardausgabe ist ein "
                                   "Terminal)",
                                   0),
              0u)
        << no_display.err;
  } else {
    EXPECT_EQ(help.out.rfind("Usage: project1 [OPTION]...", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("Exit status:"), std::string::npos) << help.out;
    EXPECT_EQ(unknown.err, "project1: error: unknown option '--no-such-option'; 'project1 --help' lists the options\n");
    EXPECT_EQ(no_display.err.rfind("project1: error: no display (DISPLAY and WAYLAND_DISPLAY are not set) and no "
                                   "terminal (neither standard input nor standard output is a terminal)",
                                   0),
              0u)
        << no_display.err;
  }
}

// PlainCLocale expects English even with LANGUAGE=de, because gettext ignores LANGUAGE in the C
// locale. The last five cases point TEXTDOMAINDIR at the real folder, an empty path or the broken
// catalogues built above.
INSTANTIATE_TEST_SUITE_P(
    Settings, MessageLanguage,
    ::testing::Values(
        LanguageCase{"GermanLocale", {"LANG=de_DE.UTF-8"}, true},
        LanguageCase{"LcAllWinsOverLang", {"LANG=en_US.UTF-8", "LC_ALL=de_DE.UTF-8"}, true},
        LanguageCase{"LcMessagesWinsOverLang", {"LANG=en_US.UTF-8", "LC_MESSAGES=de_DE.UTF-8"}, true},
        LanguageCase{"LanguageListBeforeAnEnglishLocale", {"LANGUAGE=de:en", "LANG=en_US.UTF-8"}, true},
        LanguageCase{"EnglishFirstInTheLanguageList", {"LANGUAGE=en:de", "LANG=de_DE.UTF-8"}, false},
        LanguageCase{"Latin1GermanLocale", {"LANG=de_DE.ISO-8859-1"}, true, true},
        LanguageCase{"EnglishLocale", {"LANG=en_US.UTF-8"}, false},
        LanguageCase{"LanguageWithoutCatalogue", {"LANG=fr_FR.UTF-8"}, false},
        LanguageCase{"PlainCLocale", {"LANG=C", "LANGUAGE=de"}, false}, LanguageCase{"NoLocaleAtAll", {}, false},
        LanguageCase{"CatalogueFolderNamedByTextdomaindir",
                     {"LANG=de_DE.UTF-8", "TEXTDOMAINDIR=" + std::string(QUIZ_CATALOGUE_FOLDER)},
                     true},
        LanguageCase{"MissingCatalogue", {"LANG=de_DE.UTF-8", "TEXTDOMAINDIR=" + kWork + "/nothing-here"}, false},
        LanguageCase{"CatalogueOfBytesThatAreNone", {"LANG=de_DE.UTF-8", "TEXTDOMAINDIR=" + kBrokenCatalogues}, false},
        LanguageCase{"TruncatedCatalogue", {"LANG=de_DE.UTF-8", "TEXTDOMAINDIR=" + kTruncated}, false},
        LanguageCase{"CatalogueOfAnotherVersion", {"LANG=de_DE.UTF-8", "TEXTDOMAINDIR=" + kOtherVersion}, false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
