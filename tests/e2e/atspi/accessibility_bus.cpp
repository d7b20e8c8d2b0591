#include "accessibility_bus.h"

#include <atspi/atspi.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace atspi_e2e {

namespace {

constexpr double kStartSeconds = 20;
constexpr int kAnswerMilliseconds = 5000;
constexpr int kStartupAnswerMilliseconds = 20000;

// Asking the desktop for its applications starts the accessibility bus and
// its registry on demand; a program started before they run would not be seen.
bool RegistryAnswers() {
  AtspiAccessible* desktop = atspi_get_desktop(0);
  if (desktop == nullptr) return false;
  GError* error = nullptr;
  atspi_accessible_get_child_count(desktop, &error);
  const bool answered = error == nullptr;
  g_clear_error(&error);
  g_object_unref(desktop);
  return answered;
}

}  // namespace

AccessibilityBus& AccessibilityBus::ForThisTest() {
  static AccessibilityBus bus;
  return bus;
}

AccessibilityBus::AccessibilityBus() : directory_("quiz-a11y") {
  if (!directory_.Made()) {
    problem_ = "cannot make a directory for the session bus";
    return;
  }
  // The test's own desktop, if it has one, must not see or serve this run.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS"}) unsetenv(name);
  // The accessibility bus puts its socket in the runtime directory (without
  // one, in a fixed place in the home directory): each run needs its own, or
  // runs at the same time take each other's bus away.
  setenv("XDG_RUNTIME_DIR", directory_.Path().c_str(), 1);
  const std::string socket_path = directory_.PathOf("bus");
  session_bus_.Start({"dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=unix:path=" + socket_path}, {},
                     directory_.PathOf("bus.log"));
  if (!session_bus_.WaitForSocket(socket_path, kStartSeconds)) {
    problem_ = "the session bus (dbus-daemon) did not start: " + directory_.Contents("bus.log");
    return;
  }
  setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + socket_path).c_str(), 1);
  // Qt offers its tree only when asked to, or when a screen reader is on.
  setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);

  atspi_init();
  client_started_ = true;
  // A program busy starting up or drawing answers late on a loaded machine;
  // waiting longer beats reading a half tree.
  atspi_set_timeout(kAnswerMilliseconds, kStartupAnswerMilliseconds);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(static_cast<int>(kStartSeconds));
  while (!RegistryAnswers()) {
    if (std::chrono::steady_clock::now() > deadline) {
      problem_ = "the accessibility bus (at-spi-bus-launcher, at-spi2-registryd) did not answer: " +
                 directory_.Contents("bus.log");
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

AccessibilityBus::~AccessibilityBus() {
  if (client_started_) atspi_exit();
  session_bus_.Stop();
}

}  // namespace atspi_e2e
