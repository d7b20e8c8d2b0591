#include "display_probe.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xcb/xcb.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "toolkit/platform/running_program.h"
#include "toolkit/platform/translation.h"

namespace toolkit::linux_start {

namespace {

using Clock = std::chrono::steady_clock;

std::string TooSlow() {
  return Fill(Tr("did not answer within %s seconds"), {std::to_string(kDisplayAnswerMilliseconds / 1000)});
}

// Closes the descriptor however the probe ends.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  ~Descriptor() {
    if (descriptor_ >= 0) close(descriptor_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return descriptor_; }

 private:
  int descriptor_;
};

// Milliseconds left until `deadline`, never below zero.
int MillisecondsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// Reads what is there to read from `descriptor` into `into` until the other
// end closes it or the deadline passes; false on the deadline.
bool ReadUntilClosed(int descriptor, Clock::time_point deadline, std::string& into) {
  for (;;) {
    pollfd waiting{descriptor, POLLIN, 0};
    const int ready = poll(&waiting, 1, MillisecondsUntil(deadline));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    char buffer[512];
    const ssize_t got = read(descriptor, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return true;
    into.append(buffer, static_cast<std::size_t>(got));
  }
}

std::string Trimmed(std::string text) {
  const auto end = text.find_last_not_of(" \t\r\n");
  text.erase(end == std::string::npos ? 0 : end + 1);
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

// Both kinds of display are tried the same way: in a child process that
// connects as Qt will and writes what went wrong (nothing, when the display
// answered) to a pipe. Neither libxcb nor a socket has a time limit of its
// own, so the child is killed if the display has not answered in time, and
// whatever the attempt leaves behind goes with the child.
template <typename TryDisplay>
[[noreturn]] void TryAndReport(const TryDisplay& try_display, int report) {
  // A server that hangs up would otherwise end the child silently.
  signal(SIGPIPE, SIG_IGN);
  const std::string problem = try_display();
  std::size_t written = 0;
  while (written < problem.size()) {
    const ssize_t now = write(report, problem.data() + written, problem.size() - written);
    if (now < 0 && errno == EINTR) continue;
    if (now <= 0) break;
    written += static_cast<std::size_t>(now);
  }
  _exit(0);
}

template <typename TryDisplay>
std::string ProblemFromChild(const TryDisplay& try_display) {
  std::array<int, 2> report{};
  if (pipe2(report.data(), O_CLOEXEC) != 0) return Tr("could not be tried (out of file descriptors)");
  const pid_t child = fork();
  if (child == 0) TryAndReport(try_display, report[1]);
  close(report[1]);
  const Descriptor read_end(report[0]);
  if (child < 0) return Tr("could not be tried (no process could be started)");
  std::string problem;
  const bool closed =
      ReadUntilClosed(read_end.get(), Clock::now() + std::chrono::milliseconds(kDisplayAnswerMilliseconds), problem);
  if (!closed) kill(child, SIGKILL);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!closed) return TooSlow();
  if (!WIFEXITED(status)) {
    return Fill(Tr("could not be tried (the connection test ended by signal %s)"), {std::to_string(WTERMSIG(status))});
  }
  return problem;
}

std::string DescribeX11Error(int error, const std::string& reason) {
  switch (error) {
    case XCB_CONN_CLOSED_PARSE_ERR:
      return Tr("is not an X display name (it should read like ':0' or 'host:0')");
    case XCB_CONN_CLOSED_INVALID_SCREEN:
      return Tr("has no such screen");
    case XCB_CONN_ERROR:
      if (!reason.empty()) return Fill(Tr("refused the connection (%s)"), {reason});
      return Tr("could not be reached, or closed the connection at once");
    default:
      return Fill(Tr("failed while setting up the connection (libxcb error %s)"), {std::to_string(error)});
  }
}

// Runs in the probe's child. The connection is set up by libxcb, exactly as
// Qt will do it (the same display names, authorization files and
// XAUTHORITY). libxcb writes the server's reason for a refusal on standard
// error, so that goes into a pipe of the child's own while it connects.
std::string X11ProblemInChild(const std::string& display_name) {
  std::array<int, 2> reason_pipe{};
  const bool reason_caught = pipe2(reason_pipe.data(), O_CLOEXEC | O_NONBLOCK) == 0;
  if (reason_caught) dup2(reason_pipe[1], STDERR_FILENO);
  xcb_connection_t* connection = xcb_connect(display_name.c_str(), nullptr);
  const int error = xcb_connection_has_error(connection);
  xcb_disconnect(connection);
  if (error == 0) return "";
  std::string reason;
  if (reason_caught) {
    char buffer[512];
    ssize_t got = 0;
    while ((got = read(reason_pipe[0], buffer, sizeof buffer)) > 0)
      reason.append(buffer, static_cast<std::size_t>(got));
  }
  return DescribeX11Error(error, Trimmed(reason));
}

std::string X11ProblemWithoutName(const std::string& display_name) {
  return ProblemFromChild([&display_name] { return X11ProblemInChild(display_name); });
}

// libwayland writes what it finds wrong on standard error; the probe says it
// in its own words instead.
void IgnoreWaylandLog(const char* /*format*/, va_list /*arguments*/) {}

struct DisplayDisconnect {
  void operator()(wl_display* display) const { wl_display_disconnect(display); }
};
using WaylandConnection = std::unique_ptr<wl_display, DisplayDisconnect>;

// The compositor sent wl_display.error (libwayland then names the object it
// was about), as opposed to libwayland giving up on what it read.
bool CompositorReportedAnError(wl_display& display) {
  if (wl_display_get_error(&display) != EPROTO) return false;
  const wl_interface* about = nullptr;
  wl_display_get_protocol_error(&display, &about, nullptr);
  return about != nullptr;
}

// The first round trip on a connection libwayland has set up, as Qt makes it
// when it connects: wl_display.sync, answered by wl_callback.done once the
// compositor has read it. It waits as long as it takes: the probe's child is
// killed in time. `descriptor` is the connection's socket.
std::string RoundTripProblem(wl_display& display, int descriptor) {
  wl_log_set_handler_client(IgnoreWaylandLog);
  bool answered = false;
  static const wl_callback_listener kDone{
      [](void* data, wl_callback* /*callback*/, std::uint32_t /*serial*/) { *static_cast<bool*>(data) = true; }};
  wl_callback* const callback = wl_display_sync(&display);
  if (callback == nullptr) return Tr("could not be tried (out of memory)");
  wl_callback_add_listener(callback, &kDone, &answered);
  // Whether or not the request went out, what the other side sent counts: a
  // server that opens with something else and hangs up at once may be gone
  // before the request is written, its first bytes still waiting to be read.
  static_cast<void>(wl_display_flush(&display));
  // libwayland takes a server that speaks something else and hangs up for
  // one that hung up without a word (it waits for the rest of what it reads
  // as a message). Whether a message's worth of bytes came first tells them
  // apart; it is looked at, not taken, before libwayland reads it.
  std::array<char, 8> first{};
  ssize_t waiting = 0;
  do {
    waiting = recv(descriptor, first.data(), first.size(), MSG_PEEK);
  } while (waiting < 0 && errno == EINTR);
  while (!answered && wl_display_dispatch(&display) >= 0) {
  }
  wl_callback_destroy(callback);
  if (answered) return "";
  if (CompositorReportedAnError(display)) return Tr("refused the connection (it reported an error)");
  if (waiting >= static_cast<ssize_t>(first.size())) {
    return Tr("is not a Wayland compositor (it answered with something else)");
  }
  return Tr("closed the connection without answering");
}

}  // namespace

std::string WaylandRoundTripProblem(int descriptor) {
  const int own = fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
  if (own < 0) return Tr("could not be tried (out of file descriptors)");
  // libwayland owns the copy from here on, and closes it.
  const WaylandConnection display(wl_display_connect_to_fd(own));
  if (display == nullptr) return Tr("could not be tried (out of memory)");
  return RoundTripProblem(*display, own);
}

namespace {

// Runs in the probe's child, which is killed if the compositor never answers.
// libwayland finds the socket as it will for Qt: WAYLAND_DISPLAY's name in
// XDG_RUNTIME_DIR, or the path it gives.
std::string WaylandProblemInChild(const std::string& display_name) {
  if (display_name.empty() || display_name.front() != '/') {
    if (Environment("XDG_RUNTIME_DIR").empty()) return Tr("cannot be found (XDG_RUNTIME_DIR is not set)");
  }
  wl_log_set_handler_client(IgnoreWaylandLog);
  // A socket handed down to the program is Qt's to use, not the probe's:
  // the probe tries the display by its name.
  unsetenv("WAYLAND_SOCKET");
  const WaylandConnection display(wl_display_connect(display_name.c_str()));
  if (display == nullptr) return Tr("could not be reached");
  return RoundTripProblem(*display, wl_display_get_fd(display.get()));
}

std::string WaylandProblemWithoutName(const std::string& display_name) {
  return ProblemFromChild([&display_name] { return WaylandProblemInChild(display_name); });
}

}  // namespace

std::string X11Problem(const std::string& display_name) {
  const std::string problem = X11ProblemWithoutName(display_name);
  // TRANSLATORS: the display's name, then what it did ("did not answer ...").
  return problem.empty() ? "" : Fill(Tr("the X display '%s' %s"), {display_name, problem});
}

std::string WaylandProblem(const std::string& display_name) {
  const std::string problem = WaylandProblemWithoutName(display_name);
  // TRANSLATORS: the display's name, then what it did ("could not be reached").
  return problem.empty() ? "" : Fill(Tr("the Wayland display '%s' %s"), {display_name, problem});
}

bool WaylandFirst(const std::string& session_type, const std::string& qt_platform) {
  if (qt_platform.rfind("wayland", 0) == 0) return true;
  if (qt_platform.rfind("xcb", 0) == 0) return false;
  return session_type == "wayland";
}

DisplayProbe ProbeDisplay(const Displays& displays) {
  const std::string& wayland = displays.wayland;
  const std::string& x11 = displays.x11;
  if (wayland.empty() && x11.empty()) return {false, false, Tr("DISPLAY and WAYLAND_DISPLAY are not set")};
  std::string why_not;
  const auto tried = [&why_not](const std::string& problem) {
    why_not += (why_not.empty() || problem.empty() ? "" : "; ") + problem;
    return problem.empty();
  };
  const bool wayland_first = WaylandFirst(displays.session_type, displays.qt_platform);
  if (wayland_first && !wayland.empty() && tried(WaylandProblem(wayland))) return {false, true, "", wayland};
  if (!x11.empty() && tried(X11Problem(x11))) return {true, false, "", x11};
  if (!wayland_first && !wayland.empty() && tried(WaylandProblem(wayland))) return {false, true, "", wayland};
  return {false, false, why_not};
}

}  // namespace toolkit::linux_start
