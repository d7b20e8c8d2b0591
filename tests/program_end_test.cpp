// How the program ends when it cannot go on: whatever ends it, what was
// registered is put back first (latest first), the line names the program,
// and the status says why. A restorer that hangs, or an event loop that
// never takes up a signal, cannot hold up the end.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "toolkit/platform/program_end.h"

namespace {

void Say(std::string_view text) {
  [[maybe_unused]] const auto written = write(STDERR_FILENO, text.data(), text.size());
}

class SayingRestorer : public toolkit::EndRestorer {
 public:
  explicit SayingRestorer(std::string name) : name_(std::move(name)) {}
  void RestoreForEnd() override { Say("restored " + name_ + "\n"); }
  void RestoreAtOnce() override { Say("restored " + name_ + " at once\n"); }

 private:
  std::string name_;
};

// Like a terminal whose output is stopped: putting it back never finishes.
class HangingRestorer : public toolkit::EndRestorer {
 public:
  void RestoreForEnd() override {
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  void RestoreAtOnce() override { Say("settings put back at once\n"); }
};

class ProgramEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    toolkit::SetRunningProgram("/opt/games/quiz.bin");
  }
};

TEST_F(ProgramEnd, AnErrorPutsBackLatestFirstThenWritesTheLine) {
  EXPECT_EXIT(
      {
        SayingRestorer first("first");
        SayingRestorer second("second");
        toolkit::EndOnError("the window cannot be built; reinstall the program", 2);
      },
      ::testing::ExitedWithCode(2),
      "^restored second\nrestored first\nquiz: error: the window cannot be built; reinstall the program\n$");
}

TEST_F(ProgramEnd, ARestorerThatIsGoneIsNotCalled) {
  EXPECT_EXIT(
      {
        SayingRestorer kept("kept");
        { SayingRestorer gone("gone"); }
        toolkit::EndOnError("failed");
      },
      ::testing::ExitedWithCode(toolkit::kFatalErrorStatus), "^restored kept\nquiz: error: failed\n$");
}

TEST_F(ProgramEnd, ASignalEndsWith128PlusItsNumberAfterPuttingBack) {
  EXPECT_EXIT(
      {
        SayingRestorer terminal("terminal");
        toolkit::EndOnSignal(SIGTERM);
      },
      ::testing::ExitedWithCode(128 + SIGTERM), "^restored terminal\n$");
}

TEST_F(ProgramEnd, PuttingBackThatHangsIsCutShortWithTheSameStatus) {
  EXPECT_EXIT(
      {
        HangingRestorer terminal;
        toolkit::EndOnSignal(SIGHUP);
      },
      ::testing::ExitedWithCode(128 + SIGHUP), "^settings put back at once\n$");
}

// A signal handler that leaves the signal to an event loop which never gets
// to it (stuck in a write to a stopped terminal) has still ended the program.
TEST_F(ProgramEnd, ASignalThatIsNeverTakenUpStillEndsTheProgramWithItsStatus) {
  EXPECT_EXIT(
      {
        SayingRestorer terminal("terminal");
        toolkit::LimitTimeToEnd(SIGTERM);
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
      },
      ::testing::ExitedWithCode(128 + SIGTERM), "^restored terminal at once\n$");
}

// Every one that is registered is put back: one the table cannot hold is
// refused when it is made, not forgotten at the end.
TEST_F(ProgramEnd, ARestorerBeyondTheTableIsRefusedAndTheOthersStillPutBack) {
  EXPECT_EXIT(
      {
        std::vector<std::unique_ptr<SayingRestorer>> held;
        try {
          for (int made = 0; made < 64; ++made) held.push_back(std::make_unique<SayingRestorer>("held"));
        } catch (const std::logic_error&) {
          Say("refused after " + std::to_string(held.size()) + "\n");
        }
        held.resize(2);
        toolkit::EndOnSignal(SIGTERM);
      },
      ::testing::ExitedWithCode(128 + SIGTERM), "^refused after [1-9][0-9]*\nrestored held\nrestored held\n$");
}

TEST_F(ProgramEnd, ALostDisplayIsNamedInTheLine) {
  EXPECT_EXIT(toolkit::EndOnLostDisplay("the X display ':7'"), ::testing::ExitedWithCode(toolkit::kFatalErrorStatus),
              "^quiz: error: lost the connection to the X display ':7' \\(the display server ended, or closed the "
              "program's connection\\); start the program again\n$");
}

TEST(ProgramName, IsTheFileNameWithoutFoldersAndExtension) {
  EXPECT_EQ(toolkit::ProgramNameOf("/usr/games/project1"), "project1");
  EXPECT_EQ(toolkit::ProgramNameOf("C:\\Games\\project1.exe"), "project1");
  EXPECT_EQ(toolkit::ProgramNameOf("/home/me/.profile"), ".profile");
  EXPECT_EQ(toolkit::ProgramNameOf("quiz.tar.gz"), "quiz.tar");
}

}  // namespace
