// `make run` in the player's language: the program as the `run` build tree
// has it (built by the fixture from the same presets), started in a German
// and in an English locale (built once per run by the tty_locales fixture),
// says its key line
// and --help in that language. It finds its catalogues beside its own folder,
// so a tree that lacks them speaks English everywhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "child_process.h"
#include "pty_terminal.h"

namespace {

const std::string kLocales = QUIZ_TEST_LOCALES;

struct PlayerLanguage {
  std::string name;
  std::string locale;
  std::string key_line;
  std::string help_start;
  friend void PrintTo(const PlayerLanguage& given, std::ostream* out) { *out << given.name; }
};

class RunTreeLanguage : public ::testing::TestWithParam<PlayerLanguage> {};

TEST_P(RunTreeLanguage, KeyLineAndHelpSpeakTheLocalesLanguage) {
  const PlayerLanguage& given = GetParam();
  ASSERT_TRUE(std::filesystem::exists(QUIZ_RUN_TREE_PROGRAM))
      << "the run tree was not built: " << QUIZ_RUN_TREE_PROGRAM;
  ASSERT_TRUE(std::filesystem::exists(kLocales + "/" + given.locale))
      << "the locale " << given.locale << " was not built in " << kLocales << " (the tty_locales fixture)";
  const std::vector<std::string> environment{"LANG=" + given.locale, "LOCPATH=" + kLocales, "QUIZ_FRONTEND=tty"};

  PtyTerminal terminal(QUIZ_RUN_TREE_PROGRAM, environment);
  EXPECT_TRUE(terminal.WaitForScreen(given.key_line)) << terminal.Screen();

  std::vector<std::string> help_environment{"PATH=/usr/bin:/bin"};
  help_environment.insert(help_environment.end(), environment.begin(), environment.end());
  const Finished help = RunToEnd({QUIZ_RUN_TREE_PROGRAM, "--help"}, help_environment);
  EXPECT_EQ(help.exit_status, 0) << help.err;
  EXPECT_EQ(help.out.rfind(given.help_start, 0), 0u) << help.out;
}

INSTANTIATE_TEST_SUITE_P(
    Locales, RunTreeLanguage,
    ::testing::Values(PlayerLanguage{"German", "de_DE.UTF-8", "Auf/Ab: Antwort  Leertaste: w\xc3\xa4hlen  Tab: weiter",
                                     "Aufruf: project1"},
                      PlayerLanguage{"English", "en_US.UTF-8", "Up/Down: answer  Space: choose  Tab: next",
                                     "Usage: project1"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
