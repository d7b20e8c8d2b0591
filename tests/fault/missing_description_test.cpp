// Start-up when a window's stored description is missing: the program stops
// with an error naming the window class, a failing status and no window; the
// same program with its descriptions plays through and ends cleanly.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// The status stays -1 unless the child exited normally, so a run ended by a signal, or one that
// could not be forked or waited for, counts as failing in both tests.
struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// A file that cannot be opened reads as empty text, and the file is removed either way.
std::string ReadAndRemove(const std::string& path) {
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::remove(path.c_str());
  return text;
}

// Output goes to temporary files rather than pipes, so the child can write any amount without
// blocking while the parent waits; both files are read only after the child has ended.
Outcome RunProgram(const std::string& program) {
  char out_path[] = "/tmp/quiz-fault-out-XXXXXX";
  char err_path[] = "/tmp/quiz-fault-err-XXXXXX";
  const int out = mkstemp(out_path);
  const int err = mkstemp(err_path);
  Outcome outcome;
  const pid_t child = fork();
  if (child == 0) {
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    // Reached only when execl fails; 127 is the status the first test rejects as the program never
    // having started.
    _exit(127);
  }
  close(out);
  close(err);
  int status = 0;
  if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
  outcome.out = ReadAndRemove(out_path);
  outcome.err = ReadAndRemove(err_path);
  return outcome;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(MissingDescription, StopsStartUpNamingTheWindowClassWithAFailingStatusAndNoWindow) {
  const Outcome outcome = RunProgram(QUIZ_WITHOUT_DESCRIPTIONS);

  EXPECT_NE(outcome.status, 0) << outcome.err;
  EXPECT_NE(outcome.status, 127) << "the program did not start";
  EXPECT_TRUE(Contains(outcome.err, "error: the window class TForm1 has no stored description")) << outcome.err;
  // The class name must also appear in upper case.
  EXPECT_TRUE(Contains(outcome.err, "TFORM1")) << outcome.err;
  // The program's widget set prints this on standard output when the player is told of a fatal
  // error.
  EXPECT_TRUE(Contains(outcome.out, "fatal error shown:")) << "the player was not told: " << outcome.out;
  EXPECT_FALSE(Contains(outcome.out, "window shown")) << outcome.out;
}

TEST(MissingDescription, TheSameProgramWithItsDescriptionsPlaysToTheEnd) {
  const Outcome outcome = RunProgram(QUIZ_HEADLESS_RUN);

  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.err, "");
  EXPECT_TRUE(Contains(outcome.out, "window shown: Form1")) << outcome.out;
  EXPECT_TRUE(Contains(outcome.out, "notice Falsch")) << outcome.out;
  EXPECT_TRUE(Contains(outcome.out, "close Form1\nhide Form1\n")) << outcome.out;
}

}  // namespace
