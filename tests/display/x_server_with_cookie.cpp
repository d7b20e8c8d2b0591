/*
 * Starts a private Xvfb that admits only one random cookie, and writes the same cookie into a
 * separate client file for XAUTHORITY. The cookie first goes into the server's file under a
 * placeholder display. Then a bash launcher is forked and reports the chosen display number
 * through a pipe. Only then is the client file written under that real display, and the display
 * name is set only after every step succeeded, so Ready is false after any failure. Kill and the
 * destructor end the server; the destructor also deletes both files.
 */
#include "x_server_with_cookie.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

// 32 hex digits, each drawn from random_device modulo 16, give a 128-bit cookie.
std::string RandomCookie() {
  std::random_device random;
  std::string cookie;
  for (int i = 0; i < 32; ++i) cookie += "0123456789abcdef"[random() % 16];
  return cookie;
}

// xauth, the usual tool, writes the authorization files.
bool AddCookie(const std::string& file, const std::string& display, const std::string& cookie) {
  // The child's output goes to /dev/null; 127 marks a failed exec. Success needs a fork that
  // worked, a reaped child and exit status 0.
  const pid_t child = fork();
  if (child == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execlp("xauth", "xauth", "-q", "-f", file.c_str(), "add", display.c_str(), ".", cookie.c_str(),
           static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

XServerWithCookie::XServerWithCookie(const std::string& work_dir, const std::string& screen_size) {
  // The pid keeps processes apart and the atomic counter keeps instances of one process apart,
  // e.g. work_dir/xauth-4242-0.server and then xauth-4242-1.server.
  static std::atomic<int> count{0};
  const std::string stem = work_dir + "/xauth-" + std::to_string(getpid()) + "-" + std::to_string(count++);
  server_file_ = stem + ".server";
  client_file_ = stem + ".client";
  const std::string cookie = RandomCookie();
  // The server admits every cookie in its file, whatever display it names.
  if (!AddCookie(server_file_, ":0", cookie)) return;

  int number_pipe[2];
  // Any early return leaves display_name_ empty, so Ready reports the failure.
  if (pipe(number_pipe) != 0) return;
  server_ = fork();
  if (server_ == 0) {
    // The server is killed if the test process dies, so no Xvfb is left behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    close(number_pipe[0]);
    // The write end stays open across exec, and its descriptor number is passed as text so the
    // launcher can write the display number to it.
    const std::string fd = std::to_string(number_pipe[1]);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    // The scripts' launcher, which becomes the server itself.
    execlp("bash", "bash", QUIZ_XVFB_LAUNCHER, screen_size.c_str(), fd.c_str(), server_file_.c_str(),
           static_cast<char*>(nullptr));
    _exit(127);
  }
  // Closing the parent's copy of the write end lets read see end of file if the server exits
  // without reporting, instead of blocking forever.
  close(number_pipe[1]);
  // Xvfb writes the display number it chose once it accepts connections.
  std::string number;
  char c;
  while (read(number_pipe[0], &c, 1) == 1 && c != '\n') number += c;
  close(number_pipe[0]);
  // An empty number means the server ended before it accepted connections.
  if (number.empty() || !AddCookie(client_file_, ":" + number, cookie)) return;
  display_name_ = ":" + number;
}

void XServerWithCookie::Kill() {
  // Setting server_ to -1 keeps the destructor from signalling and waiting a second time.
  if (server_ <= 0) return;
  kill(server_, SIGTERM);
  waitpid(server_, nullptr, 0);
  server_ = -1;
}

XServerWithCookie::~XServerWithCookie() {
  if (server_ > 0) {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }
  // Both files are removed even when construction stopped part way.
  std::remove(server_file_.c_str());
  std::remove(client_file_.c_str());
}
