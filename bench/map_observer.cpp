// Starts a program and watches the X server from outside until a top-level
// window with the given title is mapped. Prints, on one line:
//   startup_ms   time from fork() to the MapNotify of that window
//   peak_kb      the program's peak resident memory (VmHWM) once it is shown
//   idle_cpu_ms  processor time it used while left alone for --idle seconds
// The same observer times every program, so the numbers compare.
//
// Usage: bench_map_observer --title TITLE [--idle SECONDS] [--settle-ms MS] -- PROGRAM [ARGS...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "process_ticks.h"

namespace {

double NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::string WindowName(Display* display, Window window) {
  char* name = nullptr;
  if (XFetchName(display, window, &name) == 0 || name == nullptr) return "";
  std::string result = name;
  XFree(name);
  return result;
}

// User plus system time of a running process, in milliseconds.
double CpuMs(pid_t pid) {
  return static_cast<double>(ProcessorTicks(pid)) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long PeakKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 50; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    usleep(20000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

int Usage() {
  std::fprintf(stderr,
               "usage: bench_map_observer --title TITLE [--idle SECONDS] [--settle-ms MS] -- PROGRAM [ARGS...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string title;
  int idle_seconds = 0;
  int settle_ms = 300;
  int program_index = -1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--" && i + 1 < argc) {
      program_index = i + 1;
      break;
    }
    if (i + 1 >= argc) return Usage();
    if (arg == "--title") title = argv[++i];
    else if (arg == "--idle") idle_seconds = std::atoi(argv[++i]);
    else if (arg == "--settle-ms") settle_ms = std::atoi(argv[++i]);
    else return Usage();
  }
  if (title.empty() || program_index < 0) return Usage();

  // A busy server may turn a connection away for a moment.
  Display* display = nullptr;
  for (int attempt = 0; attempt < 20 && display == nullptr; ++attempt) {
    display = XOpenDisplay(nullptr);
    if (display == nullptr) usleep(100000);
  }
  if (display == nullptr) {
    std::fprintf(stderr, "error: cannot open the X display '%s'\n",
                 std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const double started = NowMs();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[program_index], argv + program_index);
    std::fprintf(stderr, "error: cannot start %s: %s\n", argv[program_index], std::strerror(errno));
    _exit(127);
  }
  if (pid < 0) {
    std::perror("fork");
    return 1;
  }

  double mapped = -1;
  const double deadline = started + 30000;
  while (mapped < 0 && NowMs() < deadline) {
    if (XPending(display) == 0) {
      pollfd connection{ConnectionNumber(display), POLLIN, 0};
      poll(&connection, 1, 100);
      if (waitpid(pid, nullptr, WNOHANG) == pid) {
        std::fprintf(stderr, "error: %s ended before showing '%s'\n", argv[program_index], title.c_str());
        XCloseDisplay(display);
        return 1;
      }
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && WindowName(display, event.xmap.window) == title) mapped = NowMs();
  }
  XCloseDisplay(display);
  if (mapped < 0) {
    std::fprintf(stderr, "error: no window '%s' within 30 s\n", title.c_str());
    Stop(pid);
    return 1;
  }

  usleep(static_cast<useconds_t>(settle_ms) * 1000);
  double idle_cpu = 0;
  if (idle_seconds > 0) {
    const double before = CpuMs(pid);
    sleep(static_cast<unsigned>(idle_seconds));
    idle_cpu = CpuMs(pid) - before;
  }
  const long peak = PeakKb(pid);
  Stop(pid);
  std::printf("startup_ms=%.2f peak_kb=%ld idle_cpu_ms=%.0f\n", mapped - started, peak, idle_cpu);
  return 0;
}
