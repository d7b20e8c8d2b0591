/*
 * Gives every WaylandDesktop its shared steps. It starts the program with the session's
 * environment plus the caller's, types key sequences through the subclass's HoldKey with a pause
 * before each key, and waits until an Xwayland display answers xdpyinfo.
 */
#include "wayland_desktop.h"

#include <chrono>
#include <thread>

namespace desktop_e2e {

void WaylandDesktop::StartProgram(const std::string& path, const std::vector<std::string>& extra_environment) {
  std::vector<std::string> environment{"WAYLAND_DISPLAY=" + wayland_display_,
                                       "XDG_SESSION_TYPE=wayland",
                                       "WAYLAND_DEBUG=client",
                                       "DISPLAY",
                                       "XAUTHORITY",
                                       "QUIZ_FRONTEND",
                                       "QT_QPA_PLATFORM"};
  // The caller's entries come after the fixed ones.
  environment.insert(environment.end(), extra_environment.begin(), extra_environment.end());
  program_.Start({path}, environment, work_dir_.PathOf("program.log"));
}

void WaylandDesktop::PressKeys(const std::vector<TimedKey>& keys) {
  for (const TimedKey& key : keys) {
    // The delay comes before its key, so a first key with delay 0 goes at once.
    if (key.delay_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(key.delay_ms));
    PressKey(key.code);
  }
}

}  // namespace desktop_e2e

namespace desktop_e2e {

// Each attempt runs a fresh xdpyinfo that may take up to `seconds` by itself, so the total can
// pass the deadline. Exit status 0 means the display answers; otherwise it retries every 100 ms
// until the deadline passes or the compositor has exited.
void WaylandDesktop::WaitUntilXwaylandAnswers(e2e::BackgroundProcess& compositor, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
  for (;;) {
    e2e::BackgroundProcess probe;
    probe.Start({"xdpyinfo", "-display", x_display_}, {"XAUTHORITY"}, "/dev/null");
    if (probe.WaitForExit(seconds) == 0) return;
    if (std::chrono::steady_clock::now() > deadline || !compositor.Running()) {
      problem_ = "the compositor's Xwayland on " + x_display_ + " does not answer:\n" + CompositorLog();
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

}  // namespace desktop_e2e
