#include "display_probe.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

namespace toolkit::desktop {

namespace {

constexpr int kX11BasePort = 6000;
constexpr int kConnectTimeoutMilliseconds = 1000;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// Closes the socket however the probe ends.
class Socket {
 public:
  explicit Socket(int descriptor) : descriptor_(descriptor) {}
  ~Socket() {
    if (descriptor_ >= 0) close(descriptor_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int get() const { return descriptor_; }

 private:
  int descriptor_;
};

bool ConnectUnix(std::string_view path, bool abstract) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::size_t offset = abstract ? 1 : 0;
  if (path.size() + offset >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path + offset, path.data(), path.size());
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
  Socket socket_fd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  return socket_fd.get() >= 0 && connect(socket_fd.get(), reinterpret_cast<sockaddr*>(&address), length) == 0;
}

// A remote X server (SSH forwarding uses localhost:10 and up); a host that
// does not answer within the timeout counts as unreachable.
bool ConnectTcp(const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
  bool connected = false;
  for (addrinfo* address = found; address != nullptr && !connected; address = address->ai_next) {
    Socket socket_fd(socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket_fd.get() < 0) continue;
    if (connect(socket_fd.get(), address->ai_addr, address->ai_addrlen) == 0) {
      connected = true;
      continue;
    }
    if (errno != EINPROGRESS) continue;
    pollfd waiting{socket_fd.get(), POLLOUT, 0};
    int error = 0;
    socklen_t error_length = sizeof(error);
    connected = poll(&waiting, 1, kConnectTimeoutMilliseconds) == 1 &&
                getsockopt(socket_fd.get(), SOL_SOCKET, SO_ERROR, &error, &error_length) == 0 && error == 0;
  }
  freeaddrinfo(found);
  return connected;
}

// "[host]:display[.screen]"; nothing if the name does not have that form.
std::optional<std::pair<std::string, int>> ParseX11Display(const std::string& name) {
  const auto colon = name.rfind(':');
  if (colon == std::string::npos) return std::nullopt;
  std::string host = name.substr(0, colon);
  const std::string number = name.substr(colon + 1, name.find('.', colon) - colon - 1);
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos || number.size() > 4) {
    return std::nullopt;
  }
  if (const auto slash = host.find('/'); slash != std::string::npos) host = host.substr(slash + 1);
  return std::make_pair(host, std::stoi(number));
}

bool X11Reachable(const std::string& name) {
  const auto display = ParseX11Display(name);
  if (!display) return false;
  const auto& [host, number] = *display;
  if (host.empty() || host == "unix") {
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
    return ConnectUnix(path, true) || ConnectUnix(path, false);
  }
  return ConnectTcp(host, kX11BasePort + number);
}

bool WaylandReachable(const std::string& name) {
  if (!name.empty() && name.front() == '/') return ConnectUnix(name, false);
  const std::string runtime_dir = Environment("XDG_RUNTIME_DIR");
  return !runtime_dir.empty() && ConnectUnix(runtime_dir + "/" + name, false);
}

}  // namespace

DisplayProbe ProbeDisplay() {
  const std::string wayland = Environment("WAYLAND_DISPLAY");
  const std::string x11 = Environment("DISPLAY");
  if (wayland.empty() && x11.empty()) return {false, false, "DISPLAY and WAYLAND_DISPLAY are not set"};
  const DisplayProbe answered{!x11.empty() && X11Reachable(x11), !wayland.empty() && WaylandReachable(wayland), ""};
  if (answered.Reachable()) return answered;
  std::string tried;
  if (!x11.empty()) tried = "the X display '" + x11 + "'";
  if (!wayland.empty()) tried += (tried.empty() ? "" : " or ") + std::string("the Wayland display '") + wayland + "'";
  const std::string why_not = "cannot connect to " + tried;
  return {false, false, why_not};
}

}  // namespace toolkit::desktop
