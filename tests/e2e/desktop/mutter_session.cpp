/*
 * Runs mutter headless on a 1280x1024 virtual monitor under a Wayland socket name of its own, and
 * with Xwayland reads that display's name from mutter's log and finds the cookie file mutter made
 * for it. It then opens a remote-desktop session over the session bus. Every key and pointer event
 * is a D-Bus call on that session made through Call, which records each refusal in failed_calls_.
 * Any failure while starting leaves a message in problem_, so Ready() turns false and later calls
 * do nothing. The destructor stops the program, closes the bus, then stops mutter.
 */
#include "mutter_session.h"

#include <dirent.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <regex>
#include <thread>

namespace desktop_e2e {

namespace {

// Bounds each wait while starting: for the socket, for Xwayland's display and for the remote
// desktop's name on the bus.
constexpr double kStartSeconds = 30;
constexpr const char* kRemoteDesktop = "org.gnome.Mutter.RemoteDesktop";
constexpr const char* kSessionInterface = "org.gnome.Mutter.RemoteDesktop.Session";
// Each D-Bus call waits up to 10 seconds for mutter's answer.
constexpr int kCallTimeoutMs = 10000;
// The pointer's button as the kernel numbers it (BTN_LEFT).
constexpr int kLeftButton = 0x110;
// A key no program acts on (Shift), and how long mutter takes to set up its
// virtual devices.
constexpr unsigned kWarmUpKey = 0xffe1;
constexpr int kWarmUpMs = 500;

using Clock = std::chrono::steady_clock;

void Sleep(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

// Empty when XDG_RUNTIME_DIR is unset; the constructor gives up in that case before anything uses
// it.
std::string RuntimeDirectory() {
  const char* directory = std::getenv("XDG_RUNTIME_DIR");
  return directory != nullptr ? directory : "";
}

// Mutter gives Xwayland a cookie file of its own in the runtime directory.
std::string XwaylandCookie() {
  const std::string directory = RuntimeDirectory();
  std::string found;
  if (DIR* listing = opendir(directory.c_str())) {
    while (const dirent* entry = readdir(listing)) {
      const std::string name = entry->d_name;
      // rfind with position 0 is a prefix test; if several files match, the last one listed wins,
      // and if none does the result stays empty.
      if (name.rfind(".mutter-Xwaylandauth.", 0) == 0) found = directory + "/" + name;
    }
    closedir(listing);
  }
  return found;
}

}  // namespace

MutterSession::MutterSession(Xwayland xwayland) : work_dir_("quiz-mutter") {
  if (!work_dir_.Made() || RuntimeDirectory().empty() || std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr) {
    problem_ = "no scratch directory, runtime directory or session bus for mutter";
    return;
  }
  // A name of its own for each session, even in one test process.
  static int sessions = 0;
  // For example, the second session of process 4242 is named "quiz-mutter-4242-2".
  wayland_display_ = "quiz-mutter-" + std::to_string(getpid()) + "-" + std::to_string(++sessions);
  std::vector<std::string> command{"mutter",    "--headless", "--virtual-monitor",
                                   "1280x1024", "--wayland",  "--wayland-display=" + wayland_display_};
  if (xwayland == Xwayland::Without) command.push_back("--no-x11");
  // MUTTER_DEBUG makes mutter write input and focus events into mutter.log, which CompositorLog()
  // returns.
  compositor_.Start(command, {"DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "MUTTER_DEBUG=input,focus"},
                    work_dir_.PathOf("mutter.log"));
  if (!compositor_.WaitForSocket(RuntimeDirectory() + "/" + wayland_display_, kStartSeconds)) {
    problem_ = "mutter did not start:\n" + CompositorLog();
    return;
  }
  if (xwayland == Xwayland::With) {
    const auto deadline = Clock::now() + std::chrono::seconds(static_cast<int>(kStartSeconds));
    std::smatch match;
    std::string log;
    // match points into `log`, so `log` must stay unchanged until match[1] is copied below.
    while (!std::regex_search(log = CompositorLog(), match, std::regex(R"(public X11 display (:\d+))"))) {
      // Gives up at once if mutter has exited, not only at the deadline.
      if (Clock::now() > deadline || !compositor_.Running()) {
        problem_ = "mutter started no Xwayland:\n" + log;
        return;
      }
      Sleep(50);
    }
    x_display_ = match[1];
    x_authority_ = XwaylandCookie();
  }
  // On failure this sets problem_ too, so Ready() reports it.
  StartRemoteDesktop(kStartSeconds);
}

MutterSession::~MutterSession() {
  // The program goes first, while its compositor still runs.
  program_.Stop();
  // Closing the connection ends the remote-desktop session with it.
  if (bus_ != nullptr) {
    g_dbus_connection_close_sync(bus_, nullptr, nullptr);
    g_object_unref(bus_);
  }
  compositor_.Stop();
}

std::string MutterSession::CompositorLog() const { return work_dir_.Contents("mutter.log"); }

void MutterSession::StartRemoteDesktop(double seconds) {
  GError* error = nullptr;
  // The message-bus flag makes the connection register with the bus, so it can call names on it.
  bus_ = g_dbus_connection_new_for_address_sync(
      std::getenv("DBUS_SESSION_BUS_ADDRESS"),
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, &error);
  if (bus_ == nullptr) {
    problem_ = std::string("cannot connect to the session bus: ") + error->message;
    g_clear_error(&error);
    return;
  }
  // Mutter takes its name on the bus a moment after its socket appears.
  const auto deadline = Clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
  std::string last_error;
  // Retried every 100 ms; each attempt can itself take up to kCallTimeoutMs.
  for (;;) {
    GVariant* reply = g_dbus_connection_call_sync(bus_, kRemoteDesktop, "/org/gnome/Mutter/RemoteDesktop",
                                                  kRemoteDesktop, "CreateSession", nullptr, G_VARIANT_TYPE("(o)"),
                                                  G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, &error);
    if (reply != nullptr) {
      const gchar* path = nullptr;
      // "&o" borrows the string from reply, so it is copied into session_path_ before reply is
      // released.
      g_variant_get(reply, "(&o)", &path);
      session_path_ = path;
      g_variant_unref(reply);
      break;
    }
    last_error = error->message;
    g_clear_error(&error);
    if (Clock::now() > deadline || !compositor_.Running()) {
      problem_ = "mutter's remote desktop did not answer (" + last_error + "):\n" + CompositorLog();
      return;
    }
    Sleep(100);
  }
  // Call works only once session_path_ is set, so Start must come after CreateSession.
  if (!Call("Start", nullptr)) {
    problem_ = "mutter's remote-desktop session did not start:\n" + CompositorLog();
    return;
  }
  // Mutter makes its virtual keyboard and pointer on their first use, and
  // what they send before the seat has taken them up goes nowhere.
  PressKey(kWarmUpKey);
  // A zero-length motion brings the virtual pointer into being without moving it.
  Call("NotifyPointerMotionRelative", g_variant_new("(dd)", 0.0, 0.0));
  Sleep(kWarmUpMs);
}

bool MutterSession::Call(const char* method, GVariant* parameters, GVariant** reply) {
  if (bus_ == nullptr || session_path_.empty()) {
    // The variant may still be floating: sinking and releasing it frees it here, since no call
    // takes it over.
    if (parameters != nullptr) g_variant_unref(g_variant_ref_sink(parameters));
    return false;
  }
  GError* error = nullptr;
  GVariant* answer =
      g_dbus_connection_call_sync(bus_, kRemoteDesktop, session_path_.c_str(), kSessionInterface, method, parameters,
                                  nullptr, G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, &error);
  if (answer == nullptr) {
    failed_calls_ += std::string(method) + ": " + error->message + "\n";
    g_clear_error(&error);
    return false;
  }
  // When reply is asked for, the caller owns the answer and must release it.
  if (reply != nullptr) {
    *reply = answer;
  } else {
    g_variant_unref(answer);
  }
  return true;
}

void MutterSession::StartProgram(const std::string& path, const std::vector<std::string>& extra_environment) {
  std::vector<std::string> environment{"WAYLAND_DISPLAY=" + wayland_display_, "XDG_SESSION_TYPE=wayland",
                                       "WAYLAND_DEBUG=client", "QUIZ_FRONTEND", "QT_QPA_PLATFORM"};
  // An empty x_display_ means mutter runs without Xwayland.
  if (x_display_.empty()) {
    environment.insert(environment.end(), {"DISPLAY", "XAUTHORITY"});
  } else {
    environment.insert(environment.end(), {"DISPLAY=" + x_display_, "XAUTHORITY=" + x_authority_});
  }
  // The caller's entries come after the session's own.
  environment.insert(environment.end(), extra_environment.begin(), extra_environment.end());
  program_.Start({path}, environment, work_dir_.PathOf("program.log"));
}

std::string MutterSession::ProgramLog() const { return work_dir_.Contents("program.log"); }

void MutterSession::HoldKey(unsigned keysym, bool down) {
  Call("NotifyKeyboardKeysym", g_variant_new("(ub)", keysym, down ? TRUE : FALSE));
}

void MutterSession::PressKey(unsigned keysym) {
  HoldKey(keysym, true);
  HoldKey(keysym, false);
}

void MutterSession::PressKeys(const std::vector<TimedKey>& keys) {
  for (const TimedKey& key : keys) {
    // The delay comes before its key, so a first key with delay 0 is sent at once.
    if (key.delay_ms > 0) Sleep(key.delay_ms);
    PressKey(key.keysym);
  }
}

void MutterSession::MovePointerTo(int x, int y) {
  // Without a screen cast there is no absolute pointer: the pointer is
  // pushed into the monitor's top-left corner first, then moved from there.
  Call("NotifyPointerMotionRelative", g_variant_new("(dd)", -100000.0, -100000.0));
  Call("NotifyPointerMotionRelative", g_variant_new("(dd)", static_cast<double>(x), static_cast<double>(y)));
}

void MutterSession::ClickAt(int x, int y) {
  MovePointerTo(x, y);
  // Pressed and released with no pause between them, at the point just reached.
  Call("NotifyPointerButton", g_variant_new("(ib)", kLeftButton, TRUE));
  Call("NotifyPointerButton", g_variant_new("(ib)", kLeftButton, FALSE));
}

}  // namespace desktop_e2e
