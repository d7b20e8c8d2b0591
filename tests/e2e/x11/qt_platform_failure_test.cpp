// Qt platforms that start without a screen (linuxfb without a framebuffer) or
// cannot start at all (eglfs without a DRM device), chosen through
// QT_QPA_PLATFORM with QUIZ_FRONTEND=qt, with a display set, or both: the
// program says which platform failed and why in one line, ends with the
// status 1, and neither aborts nor leaves a core file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "scratch_directory.h"
#include "x_server_with_cookie.h"

namespace {

struct Ended {
  bool exited = false;  // false: a signal ended it (an abort, a crash)
  int status = -1;      // the exit status, or the signal's number
  std::string errors;
};

// Runs the program in `directory` with nothing but `environment`, allowed to
// dump core as large as the system lets it, so that an abort would leave one.
Ended RunIn(const e2e::ScratchDirectory& directory, const std::vector<std::string>& environment) {
  std::vector<std::string> strings = environment;
  std::vector<char*> envp;
  for (std::string& entry : strings) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string program = QUIZ_PROGRAM;
  char* argv[] = {program.data(), nullptr};
  const std::string errors_path = directory.PathOf("errors");
  const pid_t child = fork();
  if (child == 0) {
    rlimit core{};
    getrlimit(RLIMIT_CORE, &core);
    core.rlim_cur = core.rlim_max;
    setrlimit(RLIMIT_CORE, &core);
    const int errors = open(errors_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int nothing = open("/dev/null", O_RDWR);
    if (chdir(directory.Path().c_str()) != 0 || errors < 0 || nothing < 0) _exit(127);
    dup2(nothing, STDIN_FILENO);
    dup2(nothing, STDOUT_FILENO);
    dup2(errors, STDERR_FILENO);
    execve(argv[0], argv, envp.data());
    _exit(127);
  }
  int wait_status = 0;
  Ended ended;
  if (child < 0 || waitpid(child, &wait_status, 0) != child) return ended;
  ended.exited = WIFEXITED(wait_status);
  ended.status = ended.exited ? WEXITSTATUS(wait_status) : WTERMSIG(wait_status);
  ended.errors = directory.Contents("errors");
  return ended;
}

std::vector<std::string> CoreFilesIn(const e2e::ScratchDirectory& directory) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(directory.Path())) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("core", 0) == 0) found.push_back(name);
  }
  return found;
}

struct Platform {
  std::string name;
  // QT_QPA_PLATFORM and what else it needs; "@" stands for the scratch directory.
  std::vector<std::string> environment;
  // The error line from the program's name up to the list of other platforms.
  std::string expected;
  std::string named;  // the platform, left out of that list
  // A device whose presence would let the platform start on this machine.
  std::string device_that_must_be_missing;
  friend void PrintTo(const Platform& given, std::ostream* out) { *out << given.name; }
};

enum class Chosen { ByQuizFrontend, WithADisplay, Both };

std::string Describe(Chosen chosen) {
  switch (chosen) {
    case Chosen::ByQuizFrontend:
      return "ForcedWithoutADisplay";
    case Chosen::WithADisplay:
      return "WithADisplay";
    case Chosen::Both:
      return "ForcedWithADisplay";
  }
  return "";
}

void PrintTo(Chosen chosen, std::ostream* out) { *out << Describe(chosen); }

std::string Substituted(std::string text, const std::string& directory) {
  for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + directory.size())) {
    text.replace(at, 1, directory);
  }
  return text;
}

const std::vector<Platform> kPlatforms{
    {"LinuxFramebufferNotThere",
     {"QT_QPA_PLATFORM=linuxfb:fb=@/fb0"},
     "project1: error: Qt's platform 'linuxfb' offers no screen (Failed to open framebuffer @/fb0 (No such file "
     "or directory))",
     "linuxfb",
     ""},
    {"LinuxFramebufferNone",
     {"QT_QPA_PLATFORM=linuxfb"},
     "project1: error: Qt's platform 'linuxfb' offers no screen (Unable to figure out framebuffer device. Specify "
     "it manually.)",
     "linuxfb",
     "/dev/fb0"},
    {"EglDeviceNotThere",
     {"QT_QPA_PLATFORM=eglfs", "QT_QPA_EGLFS_INTEGRATION=eglfs_kms", "QT_QPA_EGLFS_KMS_CONFIG=@/kms.json"},
     "project1: error: Qt cannot start its platform 'eglfs' (Could not open DRM device @/card0 (No such file or "
     "directory))",
     "eglfs",
     ""},
    {"EglDeviceNone",
     {"QT_QPA_PLATFORM=eglfs"},
     "project1: error: Qt cannot start its platform 'eglfs' (Could not find DRM device!)",
     "eglfs",
     "/dev/dri"},
};

class PlatformWithoutScreen : public ::testing::TestWithParam<std::tuple<Platform, Chosen>> {};

TEST_P(PlatformWithoutScreen, SaysWhyInOneLineAndEndsWithStatusOne) {
  const auto& [platform, chosen] = GetParam();
  if (!platform.device_that_must_be_missing.empty() && std::filesystem::exists(platform.device_that_must_be_missing)) {
    GTEST_SKIP() << "this machine has " << platform.device_that_must_be_missing;
  }
  e2e::ScratchDirectory directory("quiz-qt-platform");
  ASSERT_TRUE(directory.Made());
  std::ofstream(directory.PathOf("kms.json")) << R"({"device": ")" << directory.PathOf("card0") << "\"}\n";
  // No XDG_RUNTIME_DIR: Qt then warns about it, which must not be taken for the reason.
  std::vector<std::string> environment{"PATH=/usr/bin:/bin", "LANG=C.UTF-8"};
  for (const std::string& entry : platform.environment) environment.push_back(Substituted(entry, directory.Path()));
  if (chosen != Chosen::WithADisplay) environment.push_back("QUIZ_FRONTEND=qt");
  std::unique_ptr<XServerWithCookie> display;
  if (chosen != Chosen::ByQuizFrontend) {
    display = std::make_unique<XServerWithCookie>(directory.Path());
    ASSERT_TRUE(display->Ready()) << "could not start Xvfb";
    environment.push_back("DISPLAY=" + display->DisplayName());
    environment.push_back("XAUTHORITY=" + display->CookieFile());
  }

  const Ended ended = RunIn(directory, environment);

  EXPECT_TRUE(ended.exited) << "ended by signal " << ended.status << "\n" << ended.errors;
  EXPECT_EQ(ended.status, 1) << ended.errors;
  EXPECT_EQ(CoreFilesIn(directory), std::vector<std::string>{});
  ASSERT_FALSE(ended.errors.empty());
  EXPECT_EQ(ended.errors.find('\n'), ended.errors.size() - 1) << "not one line:\n" << ended.errors;
  const std::string expected = Substituted(platform.expected, directory.Path());
  EXPECT_EQ(ended.errors.substr(0, expected.size()), expected) << ended.errors;
  const std::string others = ended.errors.substr(std::min(expected.size(), ended.errors.size()));
  EXPECT_EQ(others.rfind("; the platforms at hand are ", 0), 0u) << ended.errors;
  EXPECT_NE(others.find(" xcb"), std::string::npos) << "xcb is missing from the list: " << ended.errors;
  EXPECT_EQ(others.find(platform.named), std::string::npos) << "the failed platform is offered: " << ended.errors;
  EXPECT_NE(others.find("; set QT_QPA_PLATFORM to one of them, or leave it unset\n"), std::string::npos)
      << ended.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, PlatformWithoutScreen,
    ::testing::Combine(::testing::ValuesIn(kPlatforms),
                       ::testing::Values(Chosen::ByQuizFrontend, Chosen::WithADisplay, Chosen::Both)),
    [](const auto& info) { return std::get<0>(info.param).name + Describe(std::get<1>(info.param)); });

}  // namespace
