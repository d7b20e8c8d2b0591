/*
 * Runs KWin headless on a virtual screen for a test and drives it from outside. The constructor
 * sets up a private copy of kwin_wayland, a desktop entry naming the test binary and KDE's service
 * cache, then starts KWin (with Xwayland if asked) and connects the test as a Wayland client bound
 * to fake input. Each setup step that fails sets problem_ and stops the rest. Keys and clicks go
 * through that binding, and window lists and changes go through RunScript, which loads JavaScript
 * over D-Bus and reads its tagged lines back from KWin's log. TakePicture gets raw pixels through
 * a pipe and has ImageMagick write them.
 */
#include "kwin_session.h"

#include <linux/input-event-codes.h>
#include <unistd.h>
#include <gio/gunixfdlist.h>
#include <wayland-client.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "fake-input-client-protocol.h"

namespace desktop_e2e {

namespace {

constexpr double kStartSeconds = 30;
constexpr int kCallTimeoutMs = 10000;
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;
constexpr const char* kKWin = "org.kde.KWin";

using Clock = std::chrono::steady_clock;

void Sleep(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

// Empty when XDG_RUNTIME_DIR is unset; the constructor then gives up, since KWin's socket is
// looked for there.
std::string RuntimeDirectory() {
  const char* directory = std::getenv("XDG_RUNTIME_DIR");
  return directory != nullptr ? directory : "";
}

// Binds fake input only when KWin advertises version 4 or later, always at version 4; `data` is
// the address of fake_input_, which stays null if no such global is announced.
void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version) {
  if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4) {
    *static_cast<org_kde_kwin_fake_input**>(data) =
        static_cast<org_kde_kwin_fake_input*>(wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4));
  }
}
void OnGlobalRemoved(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}
const wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemoved};

// A D-Bus call on the session bus; its reply, or nothing with `error` set.
GVariant* CallKWin(const char* path, const char* interface, const char* method, GVariant* parameters,
                   std::string& error) {
  // The session bus is fetched and released on every call; the caller owns and must unref the
  // reply, and on failure `error` holds GLib's message.
  GError* failure = nullptr;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &failure);
  if (bus == nullptr) {
    error = failure->message;
    g_clear_error(&failure);
    return nullptr;
  }
  GVariant* reply = g_dbus_connection_call_sync(bus, kKWin, path, interface, method, parameters, nullptr,
                                                G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, &failure);
  if (reply == nullptr) {
    error = failure->message;
    g_clear_error(&failure);
  }
  g_object_unref(bus);
  return reply;
}

}  // namespace

namespace {

// The display of the Xwayland that KWin (process `kwin`) started: the
// argument ":N" of its child named Xwayland; empty while there is none.
std::string XwaylandDisplayOf(pid_t kwin) {
  std::error_code failed;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", failed)) {
    std::ifstream stat(entry.path() / "stat");
    std::string pid, name, state;
    pid_t parent = 0;
    // /proc/PID/stat starts with pid, the name in parentheses, state and parent pid, hence the
    // comparison with "(Xwayland)"; entries that are not processes fail to read and are skipped.
    if (!(stat >> pid >> name >> state >> parent) || parent != kwin || name != "(Xwayland)") continue;
    std::ifstream command_line(entry.path() / "cmdline");
    // cmdline holds NUL-separated arguments; the first one starting with ':' and longer than one
    // character, such as ":1", is returned.
    for (std::string argument; std::getline(command_line, argument, '\0');) {
      if (argument.size() > 1 && argument[0] == ':') return argument;
    }
  }
  return "";
}

}  // namespace

// Every failing step sets problem_ and returns at once, leaving the later steps, input included,
// undone.
KWinSession::KWinSession(Xwayland xwayland) : WaylandDesktop("quiz-kwin") {
  if (!work_dir_.Made() || RuntimeDirectory().empty() || std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr) {
    problem_ = "no scratch directory, runtime directory or session bus for KWin";
    return;
  }
  static int sessions = 0;
  // The counter is shared by every session in the process, so two sessions in process 4242 get
  // quiz-kwin-4242-1 and quiz-kwin-4242-2.
  wayland_display_ = "quiz-kwin-" + std::to_string(getpid()) + "-" + std::to_string(++sessions);
  namespace fs = std::filesystem;
  std::error_code failed;
  // A copy of KWin without the file capability it is installed with, which
  // a container may refuse to run; under its own name, which it checks.
  fs::create_directories(work_dir_.PathOf("bin"), failed);
  fs::copy_file("/usr/bin/kwin_wayland", work_dir_.PathOf("bin/kwin_wayland"), failed);
  // The desktop entry that lets this test use KWin's fake input.
  fs::create_directories(work_dir_.PathOf("share/applications"), failed);
  // Exec is the running test binary's resolved path, so the entry names this process; the
  // restricted-interface line is there for TakePicture's ScreenShot2 call.
  std::ofstream(work_dir_.PathOf("share/applications/quiz-desktop-tests.desktop"))
      << "[Desktop Entry]\nType=Application\nName=Quiz desktop tests\nNoDisplay=true\nExec="
      << fs::canonical("/proc/self/exe", failed).string() << "\nX-KDE-Wayland-Interfaces=org_kde_kwin_fake_input\n"
      << "X-KDE-DBUS-Restricted-Interfaces=org.kde.KWin.ScreenShot2\n";
  if (failed) {
    problem_ = "could not set KWin up in " + work_dir_.Path() + ": " + failed.message();
    return;
  }
  // Config, cache and data are private, with the scratch share first so the entry above is found;
  // the entries without '=' remove those variables for KWin and its helpers.
  const std::vector<std::string> environment{
      "XDG_DATA_DIRS=" + work_dir_.PathOf("share") + ":/usr/local/share:/usr/share",
      "XDG_CONFIG_HOME=" + work_dir_.PathOf("config"), "XDG_CACHE_HOME=" + work_dir_.PathOf("cache"),
      // What its scripts print goes to its log.
      "QT_LOGGING_RULES=kwin_scripting=true", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"};
  // KWin finds desktop entries through KDE's service cache: made first.
  e2e::BackgroundProcess cache;
  cache.Start({"kbuildsycoca5", "--noincremental"}, environment, work_dir_.PathOf("sycoca.log"));
  // WaitForExit gives an empty optional on timeout, which compares unequal to 0, so a hung
  // kbuildsycoca5 fails like a nonzero exit.
  if (cache.WaitForExit(kStartSeconds) != 0) {
    problem_ = "kbuildsycoca5 did not make KDE's service cache:\n" + work_dir_.Contents("sycoca.log");
    return;
  }
  std::vector<std::string> command{work_dir_.PathOf("bin/kwin_wayland"),
                                   "--virtual",
                                   "--socket",
                                   wayland_display_,
                                   "--width",
                                   std::to_string(kScreenWidth),
                                   "--height",
                                   std::to_string(kScreenHeight)};
  if (xwayland == Xwayland::With) command.push_back("--xwayland");
  compositor_.Start(command, environment, work_dir_.PathOf("kwin.log"));
  if (!compositor_.WaitForSocket(RuntimeDirectory() + "/" + wayland_display_, kStartSeconds)) {
    problem_ = "KWin did not start:\n" + CompositorLog();
    return;
  }
  if (xwayland == Xwayland::With) {
    const auto deadline = Clock::now() + std::chrono::seconds(static_cast<int>(kStartSeconds));
    // Polls every 50 ms for KWin's Xwayland child, giving up after 30 seconds or once KWin has
    // exited.
    while ((x_display_ = XwaylandDisplayOf(compositor_.Pid())).empty()) {
      if (Clock::now() > deadline || !compositor_.Running()) {
        problem_ = "KWin started no Xwayland:\n" + CompositorLog();
        return;
      }
      Sleep(50);
    }
    // KWin starts Xwayland on its display; the program comes once it answers.
    WaitUntilXwaylandAnswers(compositor_, kStartSeconds);
    if (!Ready()) return;
  }
  ConnectInput();
}

// The program goes first, then the Wayland objects in reverse order of creation, and KWin last,
// since all of them depend on it.
KWinSession::~KWinSession() {
  program_.Stop();
  if (fake_input_ != nullptr) org_kde_kwin_fake_input_destroy(fake_input_);
  if (registry_ != nullptr) wl_registry_destroy(registry_);
  if (input_display_ != nullptr) wl_display_disconnect(input_display_);
  compositor_.Stop();
}

void KWinSession::ConnectInput() {
  input_display_ = wl_display_connect(wayland_display_.c_str());
  if (input_display_ == nullptr) {
    problem_ = "the test could not connect to KWin:\n" + CompositorLog();
    return;
  }
  registry_ = wl_display_get_registry(input_display_);
  wl_registry_add_listener(registry_, &kRegistryListener, &fake_input_);
  // The roundtrip delivers every announced global, so fake_input_ is settled before it is checked.
  wl_display_roundtrip(input_display_);
  if (fake_input_ == nullptr) {
    problem_ = "KWin offered the test no fake input (its desktop entry in " + work_dir_.PathOf("share") +
               " was not taken up):\n" + CompositorLog();
    return;
  }
  org_kde_kwin_fake_input_authenticate(fake_input_, "Quiz desktop tests", "plays the quiz as a player would");
  // What the seat sends before KWin has set its fake devices up goes nowhere.
  wl_display_roundtrip(input_display_);
  Sleep(200);
}

std::string KWinSession::CompositorLog() const { return work_dir_.Contents("kwin.log"); }

void KWinSession::Flush() {
  // A roundtrip blocks until KWin has handled every earlier request, so the event has reached KWin
  // when HoldKey or ClickAt returns.
  if (input_display_ != nullptr) wl_display_roundtrip(input_display_);
}

void KWinSession::HoldKey(unsigned code, bool down) {
  if (fake_input_ == nullptr) return;
  // `code` is a Linux input event code such as KEY_ENTER; 1 presses and 0 releases, so a held key
  // stays down until released.
  org_kde_kwin_fake_input_keyboard_key(fake_input_, code, down ? 1 : 0);
  Flush();
}

void KWinSession::ClickAt(int x, int y) {
  if (fake_input_ == nullptr) return;
  org_kde_kwin_fake_input_pointer_motion_absolute(fake_input_, wl_fixed_from_int(x), wl_fixed_from_int(y));
  org_kde_kwin_fake_input_button(fake_input_, BTN_LEFT, 1);
  org_kde_kwin_fake_input_button(fake_input_, BTN_LEFT, 0);
  Flush();
}

std::vector<std::string> KWinSession::RunScript(const std::string& script) {
  // scripts_ keeps markers unique: the third call writes quiz-script-3.js, tags each printed line
  // with quiz-script-3 and a tab, and ends with that tag followed by end.
  const std::string marker = "quiz-script-" + std::to_string(++scripts_);
  const std::string script_path = work_dir_.PathOf(marker + ".js");
  // The escaped \t stays an escape in the JavaScript, so `tag` ends in a real tab, which the
  // reading loop below searches for.
  std::ofstream(script_path) << "const tag = '" << marker << "\\t';\n" << script << "\nprint(tag + 'end');\n";
  std::string error;
  GVariant* loaded = CallKWin("/Scripting", "org.kde.kwin.Scripting", "loadScript",
                              g_variant_new("(ss)", script_path.c_str(), marker.c_str()), error);
  if (loaded == nullptr) return {};
  gint32 id = -1;
  // loadScript answers with the script's number, which names its object path: 7 gives /7.
  g_variant_get(loaded, "(i)", &id);
  g_variant_unref(loaded);
  const std::string script_object = "/" + std::to_string(id);
  if (GVariant* ran = CallKWin(script_object.c_str(), "org.kde.kwin.Script", "run", nullptr, error))
    g_variant_unref(ran);
  // The script prints into KWin's log.
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  while (CompositorLog().find(marker + "\tend") == std::string::npos && Clock::now() < deadline) Sleep(20);
  if (GVariant* gone = CallKWin("/Scripting", "org.kde.kwin.Scripting", "unloadScript",
                                g_variant_new("(s)", marker.c_str()), error)) {
    g_variant_unref(gone);
  }
  std::vector<std::string> printed;
  // The whole log is scanned; since the marker is unique, only this script's lines match, each cut
  // to the text after the tag.
  std::istringstream lines(CompositorLog());
  for (std::string line; std::getline(lines, line);) {
    const std::size_t at = line.find(marker + "\t");
    if (at != std::string::npos) printed.push_back(line.substr(at + marker.size() + 1));
  }
  if (!printed.empty()) printed.pop_back();  // the end mark
  return printed;
}

std::vector<DesktopWindow> KWinSession::Windows() {
  std::vector<DesktopWindow> windows;
  // One line per client with seven tab-separated fields: caption, desktop file name or else
  // resource name, frame x, y, width, height, and whether it is active.
  for (const std::string& line :
       RunScript("for (const w of workspace.clientList()) {\n"
                 "  const g = w.frameGeometry;\n"
                 "  print(tag + [w.caption, w.desktopFileName || w.resourceName, g.x, g.y, g.width, g.height,\n"
                 "               workspace.activeClient === w].join('\\t'));\n"
                 "}")) {
    std::vector<std::string> fields;
    std::istringstream columns(line);
    for (std::string field; std::getline(columns, field, '\t');) fields.push_back(field);
    // Shorter lines are skipped; Form1, de.quizprogramm.Quiz, 337, 296, 605, 431, true becomes an
    // active window at (337, 296), 605 by 431.
    if (fields.size() < 7) continue;
    windows.push_back({fields[0],
                       fields[1],
                       {std::stoi(fields[2]), std::stoi(fields[3]), std::stoi(fields[4]), std::stoi(fields[5])},
                       fields[6] == "true"});
  }
  return windows;
}

// A script's run can go unheard on a busy machine (its mark never reaches
// the log within the wait), so a change of a window's state is tried again
// until the script says it was made, a few times at most.
bool KWinSession::ChangeWindow(const std::string& title, const std::string& change) {
  // Up to three runs; the script prints changed for each window whose caption equals `title`,
  // spliced into a single-quoted JavaScript string.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const std::vector<std::string> printed = RunScript("for (const w of workspace.clientList()) if (w.caption === '" +
                                                       title + "') { " + change + " print(tag + 'changed'); }");
    if (std::find(printed.begin(), printed.end(), "changed") != printed.end()) return true;
  }
  return false;
}

bool KWinSession::Minimise(const std::string& title) { return ChangeWindow(title, "w.minimized = true;"); }

bool KWinSession::Restore(const std::string& title) {
  return ChangeWindow(title, "w.minimized = false; workspace.activeClient = w;");
}

bool KWinSession::TakePicture(const e2e::ScreenRectangle& area, const std::string& png_path, std::string& error) {
  int ends[2];
  if (pipe(ends) != 0) {
    error = "no pipe";
    return false;
  }
  // The fd list takes ownership of the write end; unreffing it below closes the test's copy, so
  // the read loop sees end of file once KWin closes its own.
  GUnixFDList* descriptors = g_unix_fd_list_new_from_array(&ends[1], 1);  // takes the write end
  GError* failure = nullptr;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &failure);
  GVariantBuilder options;
  g_variant_builder_init(&options, G_VARIANT_TYPE("a{sv}"));
  // Handle 0 is the write end's index in the fd list; without a session bus no call is made.
  GVariant* reply = bus == nullptr
                        ? nullptr
                        : g_dbus_connection_call_with_unix_fd_list_sync(
                              bus, kKWin, "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2", "CaptureArea",
                              g_variant_new("(iiuua{sv}h)", area.x, area.y, static_cast<guint32>(area.width),
                                            static_cast<guint32>(area.height), &options, 0),
                              G_VARIANT_TYPE("(a{sv})"), G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, descriptors, nullptr,
                              nullptr, &failure);
  g_object_unref(descriptors);
  if (bus != nullptr) g_object_unref(bus);
  if (reply == nullptr) {
    error = failure != nullptr ? failure->message : "no session bus";
    g_clear_error(&failure);
    close(ends[0]);
    return false;
  }
  guint32 width = 0;
  guint32 height = 0;
  guint32 stride = 0;
  // A missing width, height or stride stays 0, which the check below rejects.
  GVariant* results = g_variant_get_child_value(reply, 0);
  g_variant_lookup(results, "width", "u", &width);
  g_variant_lookup(results, "height", "u", &height);
  g_variant_lookup(results, "stride", "u", &stride);
  g_variant_unref(results);
  g_variant_unref(reply);
  std::string pixels;
  char chunk[65536];
  for (ssize_t got; (got = read(ends[0], chunk, sizeof chunk)) > 0;)
    pixels.append(chunk, static_cast<std::size_t>(got));
  close(ends[0]);
  // Width 653 needs a stride of at least 2612 bytes, and height 479 then needs at least 2612 × 479
  // bytes of pixels.
  if (width == 0 || height == 0 || stride < width * 4 || pixels.size() < std::size_t{stride} * height) {
    error = "KWin sent no picture";
    return false;
  }
  // Rows of 32-bit pixels, blue first in memory; rows padded to the stride.
  const std::string raw_path = work_dir_.PathOf("picture.bgra");
  {
    std::ofstream raw(raw_path, std::ios::binary);
    // Only width × 4 bytes of each row are written, dropping the stride's padding.
    for (guint32 row = 0; row < height; ++row) raw.write(pixels.data() + std::size_t{row} * stride, width * 4);
  }
  e2e::BackgroundProcess convert;
  // Reads raw BGRA of this size at 8 bits a channel, drops alpha and metadata, and writes the PNG;
  // the empty environment list keeps the test's own.
  convert.Start({"convert", "-size", std::to_string(width) + "x" + std::to_string(height), "-depth", "8",
                 "bgra:" + raw_path, "-alpha", "off", "-strip", png_path},
                {}, work_dir_.PathOf("convert.log"));
  // A timeout gives an empty optional, which also counts as failure.
  if (convert.WaitForExit(kStartSeconds) != 0) {
    error = "ImageMagick could not write the picture: " + work_dir_.Contents("convert.log");
    return false;
  }
  return true;
}

}  // namespace desktop_e2e
