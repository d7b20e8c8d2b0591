#include "display_probe.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "running_program.h"
#include "toolkit/platform/translation.h"

namespace toolkit::desktop {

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
  const bool closed = ReadUntilClosed(read_end.get(),
                                      Clock::now() + std::chrono::milliseconds(kDisplayAnswerMilliseconds), problem);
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
    while ((got = read(reason_pipe[0], buffer, sizeof buffer)) > 0) reason.append(buffer, static_cast<std::size_t>(got));
  }
  return DescribeX11Error(error, Trimmed(reason));
}

std::string X11ProblemWithoutName(const std::string& display_name) {
  return ProblemFromChild([&display_name] { return X11ProblemInChild(display_name); });
}

bool ConnectUnix(int descriptor, std::string_view path, bool abstract) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::size_t offset = abstract ? 1 : 0;
  if (path.size() + offset >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path + offset, path.data(), path.size());
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
  return connect(descriptor, reinterpret_cast<sockaddr*>(&address), length) == 0;
}

// A Wayland message header: the object it is for, then its size in bytes
// (upper half) and its opcode (lower half), in the machine's byte order.
struct WaylandHeader {
  std::uint32_t object;
  std::uint32_t size_and_opcode;
};

constexpr std::uint32_t kDisplayObject = 1;
constexpr std::uint32_t kSyncCallbackObject = 2;

}  // namespace

// The same round trip libwayland makes first: wl_display.sync, answered by
// wl_callback.done on the new callback once the compositor has read it.
// It waits as long as it takes: the probe's child is killed in time.
std::string WaylandRoundTripProblem(int descriptor) {
  const std::array<std::uint32_t, 3> sync{kDisplayObject, 12u << 16 | 0u, kSyncCallbackObject};
  // Whether or not the request went out, what the other side sent counts: a
  // server that greets with something else and hangs up at once may be gone
  // before the request is written, its greeting still waiting to be read.
  static_cast<void>(send(descriptor, sync.data(), sizeof sync, MSG_NOSIGNAL));
  std::string received;
  for (;;) {
    while (received.size() >= sizeof(WaylandHeader)) {
      WaylandHeader header{};
      std::memcpy(&header, received.data(), sizeof header);
      const std::uint32_t size = header.size_and_opcode >> 16;
      const std::uint32_t opcode = header.size_and_opcode & 0xffffu;
      const bool plausible = size >= sizeof header && size % 4 == 0 &&
                             (header.object == kDisplayObject || header.object == kSyncCallbackObject);
      if (!plausible) return Tr("is not a Wayland compositor (it answered with something else)");
      if (header.object == kSyncCallbackObject && opcode == 0) return "";
      if (header.object == kDisplayObject && opcode == 0) return Tr("refused the connection (it reported an error)");
      if (received.size() < size) break;
      received.erase(0, size);
    }
    char buffer[256];
    const ssize_t got = recv(descriptor, buffer, sizeof buffer, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return Tr("closed the connection without answering");
    received.append(buffer, static_cast<std::size_t>(got));
  }
}

namespace {

// Runs in the probe's child, which is killed if the compositor never answers.
std::string WaylandProblemInChild(const std::string& display_name) {
  std::string path = display_name;
  if (path.empty() || path.front() != '/') {
    const std::string runtime_dir = Environment("XDG_RUNTIME_DIR");
    if (runtime_dir.empty()) return Tr("cannot be found (XDG_RUNTIME_DIR is not set)");
    path = runtime_dir + "/" + display_name;
  }
  const Descriptor socket_fd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (socket_fd.get() < 0 || !ConnectUnix(socket_fd.get(), path, false)) return Tr("could not be reached");
  return WaylandRoundTripProblem(socket_fd.get());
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

DisplayProbe ProbeDisplay() {
  const std::string wayland = Environment("WAYLAND_DISPLAY");
  const std::string x11 = Environment("DISPLAY");
  if (wayland.empty() && x11.empty()) return {false, false, Tr("DISPLAY and WAYLAND_DISPLAY are not set")};
  std::string why_not;
  const auto tried = [&why_not](const std::string& problem) {
    why_not += (why_not.empty() || problem.empty() ? "" : "; ") + problem;
    return problem.empty();
  };
  const bool wayland_first = WaylandFirst(Environment("XDG_SESSION_TYPE"), Environment("QT_QPA_PLATFORM"));
  if (wayland_first && !wayland.empty() && tried(WaylandProblem(wayland))) return {false, true, "", wayland};
  if (!x11.empty() && tried(X11Problem(x11))) return {true, false, "", x11};
  if (!wayland_first && !wayland.empty() && tried(WaylandProblem(wayland))) return {false, true, "", wayland};
  return {false, false, why_not};
}

}  // namespace toolkit::desktop
