/*
 * Runs helpers for end-to-end tests as child processes that die with the test. Start execs a
 * command with an adjusted environment and an optional log; Fork runs a function in a child. The
 * pid and a cached exit status are the shared state. WaitForExit reaps the child once and keeps
 * its status, Running and Signal rely on it, and Stop ends and reaps any child before each new
 * Start or Fork and at destruction.
 */
#include "background_process.h"

#include "exec_arguments.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <thread>

extern char** environ;

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;

// Every polling loop here waits 20 ms between checks.
void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }

Clock::time_point After(double seconds) {
  return Clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
}

// A shell-style status: an exit code as is, and a killed child as 128 plus the signal, e.g.
// SIGTERM (15) gives 143.
int StatusOf(int wait_status) {
  return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
}

// The test's environment with the changes applied, built before forking:
// between fork and exec a test that has threads may not allocate.
std::vector<std::string> ChangedEnvironment(const std::vector<std::string>& changes) {
  // Keyed by variable name, so a change replaces the inherited entry instead of adding a
  // duplicate.
  std::map<std::string, std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    entries[text.substr(0, text.find('='))] = text;
  }
  for (const std::string& change : changes) {
    const auto equals = change.find('=');
    // A change without '=' removes the variable, e.g. "DISPLAY"; "DISPLAY=:1" sets it.
    if (equals == std::string::npos) {
      entries.erase(change);
    } else {
      entries[change.substr(0, equals)] = change;
    }
  }
  std::vector<std::string> result;
  for (auto& [name, entry] : entries) result.push_back(std::move(entry));
  return result;
}

bool Accepts(const std::string& socket_path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The path must leave room for the terminating zero of the zeroed address.
  if (socket_path.size() >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path, socket_path.c_str(), socket_path.size());
  // SOCK_CLOEXEC keeps this probe socket out of children exec'd meanwhile by other threads.
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  close(fd);
  return connected;
}

}  // namespace

void DieWithTheTest() {
  // Read before prctl, so the check below can tell whether the parent died in between.
  const pid_t test = getppid();
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The test may have gone before the line above took effect.
  if (getppid() != test) _exit(127);
}

// SIGTERM first, then up to 5 seconds of polling; only then SIGKILL. Every path reaps the child,
// so no zombie is left.
void StopProcess(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  const auto deadline = After(5);
  while (Clock::now() < deadline) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    Pause();
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

BackgroundProcess::~BackgroundProcess() { Stop(); }

bool BackgroundProcess::Start(const std::vector<std::string>& arguments,
                              const std::vector<std::string>& environment_changes, const std::string& log_path) {
  // Ends and reaps any earlier child and clears its status, so the new child's status is not
  // confused with it.
  Stop();
  status_.reset();
  std::vector<std::string> argument_strings = arguments;
  // All allocation happens before fork; the child only calls exec-safe functions.
  std::vector<std::string> environment = ChangedEnvironment(environment_changes);
  std::vector<char*> argv = ExecArguments(argument_strings);
  std::vector<char*> envp = ExecArguments(environment);
  pid_ = fork();
  if (pid_ == 0) {
    DieWithTheTest();
    // Standard input comes from /dev/null so the child never reads the test's terminal; without a
    // log path, output goes wherever the test's goes.
    const int input = open("/dev/null", O_RDONLY);
    if (input < 0) _exit(127);
    dup2(input, STDIN_FILENO);
    if (!log_path.empty()) {
      // Truncated on each start, so a log holds one run only.
      const int log = open(log_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (log < 0) _exit(127);
      dup2(log, STDOUT_FILENO);
      dup2(log, STDERR_FILENO);
    }
    execvpe(argv[0], argv.data(), envp.data());
    // An exec that fails shows up as exit status 127.
    _exit(127);
  }
  return pid_ > 0;
}

bool BackgroundProcess::Fork(const std::function<void()>& child) {
  Stop();
  pid_ = fork();
  if (pid_ == 0) {
    DieWithTheTest();
    child();
    // _exit keeps the child from returning into the test framework or running its exit handlers.
    _exit(0);
  }
  return pid_ > 0;
}

// WaitForExit(0) polls once without pausing and caches the status if the child has ended.
bool BackgroundProcess::Running() { return pid_ > 0 && !WaitForExit(0).has_value(); }

bool BackgroundProcess::WaitForSocket(const std::string& socket_path, double seconds) {
  const auto deadline = After(seconds);
  while (!Accepts(socket_path)) {
    // Gives up early once the process has exited, since nothing will then listen.
    if (!Running() || Clock::now() > deadline) return false;
    Pause();
  }
  return true;
}

std::optional<int> BackgroundProcess::WaitForExit(double seconds) {
  // A cached status is returned without waiting again; with no child, nothing is returned.
  if (status_ || pid_ <= 0) return status_;
  const auto deadline = After(seconds);
  do {
    int wait_status = 0;
    if (waitpid(pid_, &wait_status, WNOHANG) == pid_) {
      status_ = StatusOf(wait_status);
      return status_;
    }
    // With zero seconds the loop runs once, without sleeping.
    if (seconds > 0) Pause();
  } while (Clock::now() < deadline);
  return std::nullopt;
}

void BackgroundProcess::Signal(int signal_number) {
  // A reaped child is not signalled, since its pid may already belong to another process.
  if (Running()) kill(pid_, signal_number);
}

void BackgroundProcess::Stop() {
  if (Running()) StopProcess(pid_);
  // After Stop, WaitForExit returns nothing until a new child is started.
  pid_ = -1;
  status_.reset();
}

}  // namespace e2e
