/*
 * Implements FakeDisplay. A constructor picks the socket path, either one that is given or the
 * socket of an X display number claimed through its lock file, and Listen binds that path and
 * starts a thread running Serve. Serve accepts one connection at a time and hands it to Answer,
 * which acts out the behaviour. Silent and AnswerWayland connections stay open in held_, and
 * others are closed at once. The destructor signals the stop pipe and joins the thread before it
 * touches held_.
 */
#include "fake_display.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace {

constexpr int kFirstFreeDisplayTried = 600;
constexpr int kLastFreeDisplayTried = 999;

// Returns -1 if the path and its terminating null do not fit sun_path, or if socket, bind or
// listen fails.
int ListenAt(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return -1;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listening < 0) return -1;
  if (bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listening, 8) != 0) {
    close(listening);
    return -1;
  }
  return listening;
}

// MSG_NOSIGNAL makes sending to a peer that has already left an error rather than SIGPIPE; the
// result is ignored.
void Send(int connection, const void* data, std::size_t size) {
  [[maybe_unused]] const ssize_t sent = send(connection, data, size, MSG_NOSIGNAL);
}

// An X connection set-up reply saying "failed", with the reason padded to
// whole 4-byte units, in the byte order the client asked for.
void RefuseXSetUp(int connection) {
  // The reply holds the failed byte, the reason's length, protocol version 11.0, the padded
  // reason's length in 4-byte units, and then the reason. kRefusal has 35 characters, so it is
  // padded to 36 and its length is 9 units.
  std::array<unsigned char, 12> request{};
  [[maybe_unused]] const ssize_t got = recv(connection, request.data(), request.size(), 0);
  const bool little_endian = request[0] == 'l';
  const std::string reason = FakeDisplay::kRefusal;
  std::string padded = reason;
  padded.resize((reason.size() + 3) / 4 * 4, '\0');
  const auto units = static_cast<std::uint16_t>(padded.size() / 4);
  const auto put16 = [&](std::uint16_t value) {
    return little_endian ? std::string{static_cast<char>(value & 0xff), static_cast<char>(value >> 8)}
                         : std::string{static_cast<char>(value >> 8), static_cast<char>(value & 0xff)};
  };
  std::string reply;
  reply += '\0';  // failed
  reply += static_cast<char>(reason.size());
  reply += put16(11) + put16(0) + put16(units) + padded;
  Send(connection, reply.data(), reply.size());
}

// wl_callback.done for the callback that the client's first wl_display.sync
// created: the Wayland header (object, size << 16 | opcode) and a serial.
void AnswerWaylandRoundTrip(int connection) {
  // MSG_WAITALL waits for the whole 12-byte sync. Its third word is the new callback's id, to
  // which the answer is addressed. On a short read nothing is sent.
  std::array<std::uint32_t, 3> sync{};
  if (recv(connection, sync.data(), sizeof sync, MSG_WAITALL) != static_cast<ssize_t>(sizeof sync)) return;
  const std::array<std::uint32_t, 3> done{sync[2], 12u << 16 | 0u, 1u};
  Send(connection, done.data(), sizeof done);
}

}  // namespace

FakeDisplay::FakeDisplay(FakeBehaviour behaviour, std::string path) : behaviour_(behaviour), path_(std::move(path)) {
  Listen();
}

FakeDisplay::FakeDisplay(FakeBehaviour behaviour) : behaviour_(behaviour) {
  mkdir("/tmp/.X11-unix", 01777);
  for (int number = kFirstFreeDisplayTried; number <= kLastFreeDisplayTried; ++number) {
    const std::string lock_file = "/tmp/.X" + std::to_string(number) + "-lock";
    const std::string socket_path = "/tmp/.X11-unix/X" + std::to_string(number);
    // The lock file claims the number, against X servers and other tests.
    const int lock = open(lock_file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0444);
    if (lock < 0) continue;
    const std::string pid = std::to_string(getpid());
    const std::string content = std::string(10 - pid.size(), ' ') + pid + "\n";
    [[maybe_unused]] const ssize_t written = write(lock, content.data(), content.size());
    close(lock);
    // An existing socket with no lock is still taken as a number in use, so the fresh lock is
    // removed and the next number is tried.
    if (access(socket_path.c_str(), F_OK) == 0) {
      std::remove(lock_file.c_str());
      continue;
    }
    lock_file_ = lock_file;
    path_ = socket_path;
    x_display_name_ = ":" + std::to_string(number);
    Listen();
    return;
  }
  throw std::runtime_error("no unused X display number between 600 and 999");
}

void FakeDisplay::Listen() {
  listening_ = ListenAt(path_);
  // If listening fails or the pipe cannot be made, no thread starts, and the destructor skips the
  // join.
  if (listening_ < 0 || pipe2(stop_, O_CLOEXEC) != 0) return;
  server_ = std::thread([this] { Serve(); });
}

FakeDisplay::~FakeDisplay() {
  if (server_.joinable()) {
    [[maybe_unused]] const ssize_t written = write(stop_[1], "x", 1);
    server_.join();
  }
  for (const int connection : held_) close(connection);
  for (const int end : stop_) {
    if (end >= 0) close(end);
  }
  if (listening_ >= 0) {
    close(listening_);
    std::remove(path_.c_str());
  }
  if (!lock_file_.empty()) std::remove(lock_file_.c_str());
}

void FakeDisplay::Serve() {
  for (;;) {
    std::array<pollfd, 2> waiting{{{listening_, POLLIN, 0}, {stop_[0], POLLIN, 0}}};
    // A failed poll is retried. The stop pipe is checked before accepting, so a pending stop wins
    // over a waiting connection.
    if (poll(waiting.data(), waiting.size(), -1) < 0) continue;
    if (waiting[1].revents != 0) return;
    const int connection = accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection >= 0) Answer(connection);
  }
}

void FakeDisplay::Answer(int connection) {
  switch (behaviour_) {
    case FakeBehaviour::Silent:
      held_.push_back(connection);
      return;
    case FakeBehaviour::HangUp:
      break;
    case FakeBehaviour::RefuseX:
      RefuseXSetUp(connection);
      break;
    case FakeBehaviour::NotAProtocol: {
      const std::string text = "HTTP/1.0 400 Bad Request\r\n\r\n";
      Send(connection, text.data(), text.size());
      break;
    }
    case FakeBehaviour::AnswerWayland:
      AnswerWaylandRoundTrip(connection);
      held_.push_back(connection);
      return;
  }
  close(connection);
}
