/*
 * Makes a runtime directory, starts headless Weston with a fixed socket name there, and waits for
 * the socket; any failure leaves a message in problem_, so Ready() turns false. StartProgram
 * points the program at that socket with its output in program.log, and the destructor stops the
 * program before the compositor.
 */
#include "weston_session.h"

namespace wayland_e2e {

namespace {

// A bare name, which Weston places inside XDG_RUNTIME_DIR; hence the wait below looks for it
// there.
constexpr const char* kSocketName = "quiz-wayland-0";
constexpr double kStartSeconds = 20;

}  // namespace

WestonSession::WestonSession() : runtime_directory_("quiz-wayland") {
  if (!runtime_directory_.Made()) {
    problem_ = "cannot make a runtime directory for Weston";
    return;
  }
  // --no-config: the machine's weston.ini must not change the test;
  // --idle-time=0: the desktop shell would lock the screen after a while.
  compositor_.Start({"weston", "--backend=headless-backend.so", "--use-pixman", "--width=1280", "--height=1024",
                     std::string("--socket=") + kSocketName, "--idle-time=0", "--no-config"},
                    {"XDG_RUNTIME_DIR=" + runtime_directory_.Path(), "DISPLAY", "WAYLAND_DISPLAY"},
                    runtime_directory_.PathOf("weston.log"));
  // Whether Weston fails or merely runs late, the test gets its log.
  if (!compositor_.WaitForSocket(runtime_directory_.PathOf(kSocketName), kStartSeconds)) {
    problem_ = "Weston did not start:\n" + runtime_directory_.Contents("weston.log");
  }
}

WestonSession::~WestonSession() {
  // The program goes first, while its compositor still runs.
  program_.Stop();
  compositor_.Stop();
}

void WestonSession::StartProgram(const std::string& path) {
  program_.Start({path},
                 {"XDG_RUNTIME_DIR=" + runtime_directory_.Path(), std::string("WAYLAND_DISPLAY=") + kSocketName,
                  "WAYLAND_DEBUG=client", "DISPLAY", "QT_QPA_PLATFORM", "QUIZ_FRONTEND"},
                 runtime_directory_.PathOf("program.log"));
}

std::string WestonSession::ProgramLog() const { return runtime_directory_.Contents("program.log"); }

}  // namespace wayland_e2e
