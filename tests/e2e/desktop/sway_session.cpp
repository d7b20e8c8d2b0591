/*
 * Starts sway headless as the unprivileged kUser and lets a test drive it. The constructor writes
 * a config into the scratch directory and gives sway a runtime directory of its own. It then
 * starts sway through setpriv, polls that directory for the Wayland and IPC sockets and, with
 * Xwayland, waits for the display that the config's exec line writes down. Last it connects as a
 * Wayland client, binds the seat and the virtual keyboard manager, and hands one keyboard an xkb
 * keymap. Keys then go through that keyboard with a roundtrip each, while clicks and the window
 * tree go through swaymsg on the IPC socket. Every failing step fills problem_ and returns at
 * once, so members set later can stay null, and the destructor checks each of them.
 */
#include "sway_session.h"

#include <linux/input-event-codes.h>
#include <pwd.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

#include "virtual-keyboard-unstable-v1-client-protocol.h"

namespace desktop_e2e {

namespace {

// Bounds each wait in this file: the socket scan and Xwayland wait together, the socket check, and
// each swaymsg call.
constexpr double kStartSeconds = 30;
constexpr const char* kUser = "nobody";
// What a player's sway has: the screen's size, and Alt+F4 closing a window.
constexpr const char* kConfig =
    "output HEADLESS-1 resolution 1280x1024\n"
    "bindsym Mod1+F4 kill\n";

using Clock = std::chrono::steady_clock;

void Sleep(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

// Filled by OnGlobal during ConnectKeyboard's roundtrip, then copied into the session's members.
struct Globals {
  wl_seat* seat = nullptr;
  zwp_virtual_keyboard_manager_v1* keyboards = nullptr;
};

// Only the first wl_seat is bound, so the keyboard goes to that seat; both interfaces are bound at
// version 1.
void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t /*version*/) {
  auto& globals = *static_cast<Globals*>(data);
  if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals.seat == nullptr) {
    globals.seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
  } else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0) {
    globals.keyboards = static_cast<zwp_virtual_keyboard_manager_v1*>(
        wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
  }
}
// Removals are ignored: the session keeps its proxies until it is destroyed.
void OnGlobalRemoved(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}
const wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemoved};

// Steady-clock milliseconds cut to 32 bits, the width of the key request's time argument.
std::uint32_t Milliseconds() {
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count());
}

}  // namespace

SwaySession::SwaySession(const std::string& settings, Xwayland xwayland) : WaylandDesktop("quiz-sway") {
  namespace fs = std::filesystem;
  // The uid and gid are read from this entry later, for chown and setpriv.
  const passwd* user = getpwnam(kUser);
  if (!work_dir_.Made() || user == nullptr) {
    problem_ = std::string("no scratch directory, or no user '") + kUser + "' to run sway as";
    return;
  }
  // The test's own user name goes into the xhost line of the config.
  const passwd* tester = getpwuid(getuid());
  if (tester == nullptr) {
    problem_ = "the test's own user has no name";
    return;
  }
  const std::string tester_name = tester->pw_name;
  // Sway's own runtime directory, private to the user it runs as; its
  // settings beside it.
  const std::string runtime = work_dir_.PathOf("runtime");
  std::error_code failed;
  fs::create_directory(runtime, failed);
  // With Xwayland started at once, sway tells its display to the programs
  // it starts: one of them lets the test's user in (sway's Xwayland admits
  // only the user sway runs as) and writes the display down for the test.
  const std::string x_display_file = runtime + "/x-display";
  // The caller's settings come last, after kConfig and the Xwayland lines, so they extend them.
  std::ofstream(work_dir_.PathOf("config"))
      << kConfig
      << (xwayland == Xwayland::With ? "xwayland force\nexec sh -c 'xhost +si:localuser:" + tester_name +
                                           " && echo \"$DISPLAY\" > " + x_display_file + "'\n"
                                     : std::string("xwayland disable\n"))
      << settings;
  // The owner gets everything, while group and others may only pass through, so sway's user
  // reaches runtime and the config without listing the directory.
  fs::permissions(work_dir_.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec, failed);
  // The config is readable by all, since sway reads it as another user.
  fs::permissions(work_dir_.PathOf("config"),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read,
                  failed);
  // The runtime directory is handed to sway's user, as sway wants its XDG_RUNTIME_DIR.
  if (failed || chown(runtime.c_str(), user->pw_uid, user->pw_gid) != 0) {
    problem_ = "could not make sway's runtime directory in " + work_dir_.Path();
    return;
  }
  // setpriv sets the real and effective uid and the gid, clears supplementary groups and runs sway
  // with the config; its output goes to sway.log for CompositorLog.
  compositor_.Start(
      {"setpriv", "--reuid=" + std::string(kUser), "--regid=" + std::to_string(user->pw_gid), "--clear-groups", "sway",
       "-c", work_dir_.PathOf("config")},
      {"XDG_RUNTIME_DIR=" + runtime, "HOME=" + runtime, "WLR_BACKENDS=headless", "WLR_LIBINPUT_NO_DEVICES=1",
       "WLR_RENDERER=pixman", "DISPLAY", "WAYLAND_DISPLAY", "SWAYSOCK", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"},
      work_dir_.PathOf("sway.log"));
  // Sway names its sockets itself.
  const auto deadline = Clock::now() + std::chrono::seconds(static_cast<int>(kStartSeconds));
  // Polled every 20 ms until both sockets appear. The deadline is shared with the Xwayland wait
  // below, so the whole start counts against one kStartSeconds.
  while (wayland_display_.empty() || ipc_path_.empty()) {
    // A failed directory read yields no entries, and the next round tries again.
    for (const auto& entry : fs::directory_iterator(runtime, failed)) {
      const std::string name = entry.path().filename().string();
      // "wayland-1" is taken and "wayland-1.lock" skipped. The member holds the full path, not
      // only the socket name.
      if (name.rfind("wayland-", 0) == 0 && name.find(".lock") == std::string::npos) wayland_display_ = entry.path();
      if (name.rfind("sway-ipc.", 0) == 0) ipc_path_ = entry.path();
    }
    // Checked after each scan, so a sway that has exited ends the wait at once instead of at the
    // deadline.
    if (Clock::now() > deadline || !compositor_.Running()) {
      problem_ = "sway did not start:\n" + CompositorLog();
      return;
    }
    Sleep(20);
  }
  if (!compositor_.WaitForSocket(wayland_display_, kStartSeconds)) {
    problem_ = "sway does not answer on its socket:\n" + CompositorLog();
    return;
  }
  if (xwayland == Xwayland::With) {
    // The echo ends its line with a newline, so a file without one may still be partly written and
    // is read again. For example, ":1\n" is accepted, and pop_back leaves ":1".
    while ((x_display_ = work_dir_.Contents("runtime/x-display")).find('\n') == std::string::npos) {
      if (Clock::now() > deadline || !compositor_.Running()) {
        problem_ = "sway started no Xwayland:\n" + CompositorLog();
        return;
      }
      Sleep(50);
    }
    x_display_.pop_back();
    // A named display may not answer yet. This sets problem_ on failure, which Ready() then
    // reports.
    WaitUntilXwaylandAnswers(compositor_, kStartSeconds);
    if (!Ready()) return;
  }
  // Comes last, so problem_ from an earlier step stops it from running.
  ConnectKeyboard();
}

// The program stops first, while sway still serves it. Then the Wayland objects go, child before
// parent, then the connection, and sway goes last.
SwaySession::~SwaySession() {
  program_.Stop();
  if (keyboard_ != nullptr) zwp_virtual_keyboard_v1_destroy(keyboard_);
  // The manager's protocol has no destroy request, so only the client's proxy is freed.
  if (keyboards_ != nullptr) wl_proxy_destroy(reinterpret_cast<wl_proxy*>(keyboards_));
  if (seat_ != nullptr) wl_seat_destroy(seat_);
  if (registry_ != nullptr) wl_registry_destroy(registry_);
  if (display_ != nullptr) wl_display_disconnect(display_);
  compositor_.Stop();
}

void SwaySession::ConnectKeyboard() {
  display_ = wl_display_connect(wayland_display_.c_str());
  if (display_ == nullptr) {
    problem_ = "the test could not connect to sway:\n" + CompositorLog();
    return;
  }
  Globals globals;
  registry_ = wl_display_get_registry(display_);
  // Globals lives on the stack, so the roundtrip below must deliver every announcement before it
  // is read.
  wl_registry_add_listener(registry_, &kRegistryListener, &globals);
  wl_display_roundtrip(display_);
  seat_ = globals.seat;
  keyboards_ = globals.keyboards;
  if (seat_ == nullptr || keyboards_ == nullptr) {
    problem_ = "sway offers no seat or no virtual keyboard:\n" + CompositorLog();
    return;
  }
  // One keyboard for the whole test: a keyboard made for each key loses the
  // press before sway has taken its keymap up.
  keyboard_ = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(keyboards_, seat_);
  // With null names, xkbcommon compiles its default keymap.
  xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  xkb_keymap* keymap = xkb_keymap_new_from_names(context, nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS);
  char* text = keymap != nullptr ? xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1) : nullptr;
  if (text == nullptr) {
    problem_ = "no keymap for the virtual keyboard (xkbcommon)";
  } else {
    // The size counts the terminating NUL, which the text keymap format sent over the fd expects.
    const std::size_t size = std::strlen(text) + 1;
    // The virtual-keyboard protocol takes its keymap as an fd and a size, so the text goes into an
    // anonymous memory file.
    const int fd = memfd_create("quiz-keymap", MFD_CLOEXEC);
    if (fd >= 0 && write(fd, text, size) == static_cast<ssize_t>(size)) {
      zwp_virtual_keyboard_v1_keymap(keyboard_, XKB_KEYMAP_FORMAT_TEXT_V1, fd, static_cast<std::uint32_t>(size));
    } else {
      problem_ = "could not hand the keymap to sway";
    }
    // libwayland sends its own duplicate of the fd with the queued request, so this one is closed
    // either way.
    if (fd >= 0) close(fd);
    free(text);
  }
  if (keymap != nullptr) xkb_keymap_unref(keymap);
  xkb_context_unref(context);
  // Makes sure sway has processed the keymap before the first key arrives.
  wl_display_roundtrip(display_);
}

std::string SwaySession::CompositorLog() const { return work_dir_.Contents("sway.log"); }

// Only Alt's state is tracked. For example, Alt down takes modifiers_ from 0 to 8 and sends the
// key, then modifiers(8, 0, 0, 0), and Alt up sends the release and then 0.
void SwaySession::HoldKey(unsigned code, bool down) {
  if (keyboard_ == nullptr) return;
  // The modifier state goes with the keys: Alt as xkb's Mod1.
  constexpr unsigned kAltMask = 1U << 3;
  if (code == KEY_LEFTALT) {
    modifiers_ = down ? (modifiers_ | kAltMask) : (modifiers_ & ~kAltMask);
  }
  zwp_virtual_keyboard_v1_key(keyboard_, Milliseconds(), code,
                              down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
  if (code == KEY_LEFTALT) zwp_virtual_keyboard_v1_modifiers(keyboard_, modifiers_, 0, 0, 0);
  // Each key waits for sway to take it, so keys stay in order and have arrived before the test
  // goes on.
  wl_display_roundtrip(display_);
}

// Output goes to a file in the scratch directory, or to /dev/null when none is named. The result
// is true only for exit status 0 within kStartSeconds, and a timeout compares unequal to 0.
bool SwaySession::Message(const std::vector<std::string>& arguments, const std::string& output_name) {
  std::vector<std::string> command{"swaymsg", "-s", ipc_path_};
  command.insert(command.end(), arguments.begin(), arguments.end());
  e2e::BackgroundProcess message;
  message.Start(command, {}, output_name.empty() ? "/dev/null" : work_dir_.PathOf(output_name));
  return message.WaitForExit(kStartSeconds) == 0;
}

// The cursor is set in layout coordinates, then button1 is pressed and released. The three results
// are not checked.
void SwaySession::ClickAt(int x, int y) {
  Message({"seat", "seat0", "cursor", "set", std::to_string(x), std::to_string(y)}, "");
  Message({"seat", "seat0", "cursor", "press", "button1"}, "");
  Message({"seat", "seat0", "cursor", "release", "button1"}, "");
}

std::vector<DesktopWindow> SwaySession::Windows() {
  std::vector<DesktopWindow> windows;
  // If swaymsg fails, the list comes back empty.
  if (!Message({"-r", "-t", "get_tree"}, "tree.json")) return windows;
  // Sway writes the tree spread over lines: the blanks between its tokens go.
  std::string tree;
  bool in_string = false;
  for (const char c : work_dir_.Contents("tree.json")) {
    // A quote toggles string mode unless a backslash precedes it, so blanks inside titles survive.
    // For example, "name": "Form 1" becomes "name":"Form 1".
    if (c == '"' && (tree.empty() || tree.back() != '\\')) in_string = !in_string;
    if (in_string || (c != ' ' && c != '\n' && c != '\t')) tree += c;
  }
  // A window's node ends with its app_id; its focus, rectangle and name come
  // before it, each the last of its kind (the window's node has no others).
  // An X11 window's app_id is null: its WM_CLASS follows, the instance first.
  const std::regex app_id(R"re("app_id":(?:"([^"]*)"|null,.*?"instance":"([^"]*)"))re");
  const std::regex focused(R"("focused":(true|false))");
  // The leading comma means a key such as "deco_rect" or "window_rect" can't match, since its name
  // doesn't follow a comma directly.
  const std::regex rect(R"(,"rect":\{"x":(-?\d+),"y":(-?\d+),"width":(\d+),"height":(\d+)\})");
  const std::regex name(R"re("name":"([^"]*)")re");
  // Each node's text runs from the end of the previous app_id match, so an earlier window's fields
  // never reach the next window.
  std::size_t node_start = 0;
  for (auto id = std::sregex_iterator(tree.begin(), tree.end(), app_id); id != std::sregex_iterator(); ++id) {
    const std::string before = tree.substr(node_start, static_cast<std::size_t>(id->position()) - node_start);
    // Returns the last match in the text, or an empty match when there is none.
    const auto last = [&before](const std::regex& pattern) {
      std::smatch found;
      for (auto m = std::sregex_iterator(before.begin(), before.end(), pattern); m != std::sregex_iterator(); ++m) {
        found = *m;
      }
      return found;
    };
    const std::smatch f = last(focused);
    const std::smatch r = last(rect);
    const std::smatch n = last(name);
    // Nodes missing any of the three fields are skipped.
    if (!f.empty() && !r.empty() && !n.empty()) {
      windows.push_back({n[1],
                         (*id)[1].matched ? (*id)[1].str() : (*id)[2].str(),
                         {std::stoi(r[1]), std::stoi(r[2]), std::stoi(r[3]), std::stoi(r[4])},
                         f[1] == "true"});
    }
    node_start = static_cast<std::size_t>(id->position() + id->length());
  }
  return windows;
}

}  // namespace desktop_e2e
