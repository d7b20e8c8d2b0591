// A program a test starts and leaves running beside it (a server, a bus, the
// quiz itself): it dies with the test even when the test is killed outright,
// and is ended when its owner goes.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// Makes the calling (just forked) process die with the test that forked it.
void DieWithTheTest();
// Ends a process: SIGTERM, then SIGKILL if it is still there after a while.
void StopProcess(pid_t pid);

class BackgroundProcess {
 public:
  BackgroundProcess() = default;
  ~BackgroundProcess();
  BackgroundProcess(const BackgroundProcess&) = delete;
  BackgroundProcess& operator=(const BackgroundProcess&) = delete;

  // Starts `arguments` (the first is looked up in PATH), with standard input
  // from /dev/null; ends any process this object started before.
  // `environment`: NAME=value entries set, and NAME entries removed, on top
  // of the test's own. `log_path`: the file that standard output and error
  // go to (/dev/null for none); the test's own when empty.
  bool Start(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {},
             const std::string& log_path = "");
  // Forks the test itself and runs `child` in the new process, which ends
  // when `child` returns; ends any process this object started before.
  bool Fork(const std::function<void()>& child);
  bool Started() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }

  // Whether it still runs, collecting its status if it has ended.
  bool Running();
  // Waits until it accepts connections on this Unix socket; false if it
  // ended or `seconds` passed first.
  bool WaitForSocket(const std::string& socket_path, double seconds);
  // Its exit status (128 + the signal's number if a signal ended it),
  // waiting up to `seconds`; nothing if it still runs.
  std::optional<int> WaitForExit(double seconds);
  void Signal(int signal_number);
  // Ends it if it still runs, and forgets it.
  void Stop();

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

}  // namespace e2e
