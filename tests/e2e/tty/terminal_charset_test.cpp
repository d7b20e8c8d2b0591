// The terminal gets the quiz's texts in the character set of the locale the
// program starts in: UTF-8 in a UTF-8 locale, one byte a letter in a Latin-1
// one (built with localedef, as a system would have it, once per run by the
// CTest fixture tty_locales), whose frames are drawn with the terminal's own
// line drawing rather than UTF-8 bytes. The German locale also gets the
// program's own words (the hint line) in German, one byte a letter too.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "pty_terminal.h"

namespace {

const std::string kLocales = QUIZ_TEST_LOCALES;

struct Charset {
  std::string name;
  std::vector<std::string> environment;
  std::string molecule;  // "Molekül" as the terminal must get it
  std::string wrong;     // bytes that must not reach it
  std::string frame;     // bytes that draw frames
  std::string hint;      // a piece of the hint line under the answers
  friend void PrintTo(const Charset& charset, std::ostream* out) { *out << charset.name; }
};

class TerminalCharsets : public ::testing::TestWithParam<Charset> {
 protected:
  static void SetUpTestSuite() {
    locale_built_ = std::filesystem::exists(kLocales + "/de_DE.ISO-8859-1/LC_MESSAGES/SYS_LC_MESSAGES");
  }
  static bool locale_built_;
};

bool TerminalCharsets::locale_built_ = false;

TEST_P(TerminalCharsets, CarryTheTextsInTheLocalesCharacterSet) {
  ASSERT_TRUE(locale_built_) << "de_DE.ISO-8859-1 is missing in " << kLocales
                             << " (built by the CTest fixture tty_locales: run the cases through ctest)";
  const Charset& charset = GetParam();
  PtyTerminal terminal(QUIZ_PROGRAM, charset.environment);
  const std::string molecule = "ein " + charset.molecule;
  EXPECT_TRUE(terminal.WaitUntil([&](const std::string& output, const std::string&) {
    return output.find(molecule) != std::string::npos && output.find("Button1") != std::string::npos;
  })) << terminal.Output();
  EXPECT_EQ(terminal.Output().find(charset.wrong), std::string::npos) << terminal.Output();
  EXPECT_NE(terminal.Output().find(charset.frame), std::string::npos) << terminal.Output();
  EXPECT_TRUE(terminal.WaitUntil([&](const std::string& output, const std::string&) {
    return output.find(charset.hint) != std::string::npos;
  })) << terminal.Output();
}

INSTANTIATE_TEST_SUITE_P(
    Locales, TerminalCharsets,
    ::testing::Values(
        Charset{"Utf8", {"LANG=C.UTF-8", "TERM=xterm"}, "Molek\xc3\xbcl", "Molek\xfcl", "┌─ Form1 ─", "Space: choose"},
        // No UTF-8 at all: neither the letter nor a frame line (U+2500
        // and its kin); frames in xterm's line drawing characters.
        Charset{"Latin1",
                {"LANG=de_DE.ISO-8859-1", "LOCPATH=" + kLocales, "TERM=xterm"},
                "Molek\xfcl",
                "\xe2\x94",
                "\x1b(0",
                "Leertaste: w\xe4hlen"},
        // A terminal without line drawing: frames in ASCII.
        Charset{"Latin1WithoutLineDrawing",
                {"LANG=de_DE.ISO-8859-1", "LOCPATH=" + kLocales},
                "Molek\xfcl",
                "\xc3",
                "+- Form1 -",
                "Leertaste: w\xe4hlen"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
