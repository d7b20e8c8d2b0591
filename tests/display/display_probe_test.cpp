// The display probe against servers that fail the way real ones do: one that
// refuses the program, one that hangs up, one that never answers, one that
// speaks something else; and a Wayland compositor that does answer. Each
// failure names the display and what went wrong, and none takes longer than
// the time limit.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "display_probe.h"
#include "fake_display.h"

namespace {

using toolkit::linux_start::kDisplayAnswerMilliseconds;

// A private directory for the Wayland sockets, gone with the test.
class SocketDirectory {
 public:
  SocketDirectory() {
    char name[] = "/tmp/quiz-display-XXXXXX";
    if (mkdtemp(name) != nullptr) path_ = name;
  }
  ~SocketDirectory() {
    if (!path_.empty()) std::filesystem::remove_all(path_);
  }
  SocketDirectory(const SocketDirectory&) = delete;
  SocketDirectory& operator=(const SocketDirectory&) = delete;
  std::string Socket() const { return path_ + "/wayland-test"; }

 private:
  std::string path_;
};

struct ProbeCase {
  std::string name;
  bool wayland;  // otherwise X, on an unused display number
  FakeBehaviour behaviour;
  std::string expected_problem;  // after "the X display ':N' " or "the Wayland display 'path' "; empty: answered
  friend void PrintTo(const ProbeCase& given, std::ostream* out) { *out << given.name; }
};

class ProbeAgainstAFakeServer : public ::testing::TestWithParam<ProbeCase> {
 protected:
  // No cookie of the player's may reach the fake servers.
  void SetUp() override { setenv("XAUTHORITY", "/nonexistent", 1); }
};

TEST_P(ProbeAgainstAFakeServer, NamesTheDisplayAndWhatWentWrongInTime) {
  const ProbeCase& given = GetParam();
  SocketDirectory directory;
  const auto server = given.wayland ? std::make_unique<FakeDisplay>(given.behaviour, directory.Socket())
                                    : std::make_unique<FakeDisplay>(given.behaviour);
  ASSERT_TRUE(server->Listening());
  const std::string name = given.wayland ? server->Path() : server->XDisplayName();

  const auto start = std::chrono::steady_clock::now();
  const std::string problem =
      given.wayland ? toolkit::linux_start::WaylandProblem(name) : toolkit::linux_start::X11Problem(name);
  const auto took = std::chrono::steady_clock::now() - start;

  const std::string display = given.wayland ? "the Wayland display '" + name + "' " : "the X display '" + name + "' ";
  EXPECT_EQ(problem, given.expected_problem.empty() ? "" : display + given.expected_problem);
  EXPECT_LT(took, std::chrono::milliseconds(kDisplayAnswerMilliseconds + 1500)) << "the time limit did not hold";
}

INSTANTIATE_TEST_SUITE_P(
    Servers, ProbeAgainstAFakeServer,
    ::testing::Values(
        ProbeCase{"XRefuses", false, FakeBehaviour::RefuseX,
                  std::string("refused the connection (") + FakeDisplay::kRefusal + ")"},
        ProbeCase{"XHangsUp", false, FakeBehaviour::HangUp, "could not be reached, or closed the connection at once"},
        ProbeCase{"XNeverAnswers", false, FakeBehaviour::Silent, "did not answer within 2 seconds"},
        ProbeCase{"XSocketSpeaksSomethingElse", false, FakeBehaviour::NotAProtocol,
                  "could not be reached, or closed the connection at once"},
        ProbeCase{"WaylandAnswers", true, FakeBehaviour::AnswerWayland, ""},
        ProbeCase{"WaylandHangsUp", true, FakeBehaviour::HangUp, "closed the connection without answering"},
        ProbeCase{"WaylandNeverAnswers", true, FakeBehaviour::Silent, "did not answer within 2 seconds"},
        ProbeCase{"WaylandSocketSpeaksSomethingElse", true, FakeBehaviour::NotAProtocol,
                  "is not a Wayland compositor (it answered with something else)"},
        ProbeCase{"WaylandSocketIsAnXServer", true, FakeBehaviour::RefuseX,
                  "is not a Wayland compositor (it answered with something else)"}),
    [](const auto& info) { return info.param.name; });

struct NameCase {
  std::string name;
  std::function<std::string()> problem;
  std::string expected;
  friend void PrintTo(const NameCase& given, std::ostream* out) { *out << given.name; }
};

class DisplaysThatAreNotThere : public ::testing::TestWithParam<NameCase> {};

TEST_P(DisplaysThatAreNotThere, AreNamedWithWhatIsWrong) { EXPECT_EQ(GetParam().problem(), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Names, DisplaysThatAreNotThere,
    ::testing::Values(
        NameCase{"XNameWithoutANumber", [] { return toolkit::linux_start::X11Problem("localhost"); },
                 "the X display 'localhost' is not an X display name (it should read like ':0' or 'host:0')"},
        NameCase{"XNoServer", [] { return toolkit::linux_start::X11Problem("unix:5999"); },
                 "the X display 'unix:5999' could not be reached, or closed the connection at once"},
        NameCase{"WaylandNoSocket", [] { return toolkit::linux_start::WaylandProblem("/nonexistent/wayland-0"); },
                 "the Wayland display '/nonexistent/wayland-0' could not be reached"},
        NameCase{"WaylandNameWithoutRuntimeDirectory",
                 [] {
                   unsetenv("XDG_RUNTIME_DIR");
                   return toolkit::linux_start::WaylandProblem("wayland-0");
                 },
                 "the Wayland display 'wayland-0' cannot be found (XDG_RUNTIME_DIR is not set)"}),
    [](const auto& info) { return info.param.name; });

// What the other end of the socket has done before the probe's round trip
// starts, so that the order no longer depends on which side runs first.
struct RoundTripCase {
  std::string name;
  std::string sent;  // already waiting to be read
  bool hung_up;      // the other end closed after sending it
  std::string expected_problem;
  friend void PrintTo(const RoundTripCase& given, std::ostream* out) { *out << given.name; }
};

class WaylandRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(WaylandRoundTrip, JudgesWhatTheOtherEndSent) {
  const RoundTripCase& given = GetParam();
  int ends[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
  ASSERT_EQ(write(ends[1], given.sent.data(), given.sent.size()), static_cast<ssize_t>(given.sent.size()));
  if (given.hung_up) close(ends[1]);

  EXPECT_EQ(toolkit::linux_start::WaylandRoundTripProblem(ends[0]), given.expected_problem);

  close(ends[0]);
  if (!given.hung_up) close(ends[1]);
}

// wl_callback.done on the sync's callback (object 2, 12 bytes, opcode 0).
std::string CallbackDone() {
  const std::uint32_t words[3] = {2, 12u << 16, 0};
  return std::string(reinterpret_cast<const char*>(words), sizeof words);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, WaylandRoundTrip,
    ::testing::Values(RoundTripCase{"CompositorAnswered", CallbackDone(), false, ""},
                      RoundTripCase{"GreetedWithSomethingElseAndHungUpFirst", "HTTP/1.0 400 Bad Request\r\n\r\n", true,
                                    "is not a Wayland compositor (it answered with something else)"},
                      RoundTripCase{"HungUpWithoutAWord", "", true, "closed the connection without answering"},
                      RoundTripCase{"AnsweredPartlyAndHungUp", CallbackDone().substr(0, 6), true,
                                    "closed the connection without answering"}),
    [](const auto& info) { return info.param.name; });

}  // namespace

// Which display is tried first: the session's own, unless the player chose
// Qt's platform.
struct OrderCase {
  const char* name;
  const char* session_type;  // XDG_SESSION_TYPE
  const char* qt_platform;   // QT_QPA_PLATFORM
  bool wayland_first;
};

class DisplayOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(DisplayOrder, FollowsTheSessionUnlessThePlayerChoseThePlatform) {
  EXPECT_EQ(toolkit::linux_start::WaylandFirst(GetParam().session_type, GetParam().qt_platform),
            GetParam().wayland_first);
}

INSTANTIATE_TEST_SUITE_P(Sessions, DisplayOrder,
                         ::testing::Values(OrderCase{"WaylandSession", "wayland", "", true},
                                           OrderCase{"X11Session", "x11", "", false},
                                           OrderCase{"NoSessionType", "", "", false},
                                           OrderCase{"TtySession", "tty", "", false},
                                           OrderCase{"XcbChosenInAWaylandSession", "wayland", "xcb", false},
                                           OrderCase{"WaylandChosenInAnX11Session", "x11", "wayland", true},
                                           OrderCase{"WaylandEglChosenWithoutSession", "", "wayland-egl", true},
                                           OrderCase{"OffscreenChosenInAWaylandSession", "wayland", "offscreen", true}),
                         [](const auto& info) { return info.param.name; });
