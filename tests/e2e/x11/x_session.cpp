/*
 * Drives a throwaway X server and the program under test, seen only from outside. The constructor
 * makes a work directory, starts the server with its own cookie and opens the driver's own
 * connection. StartProgram then launches the program against that server and sends its error
 * output to a file. Window lookups walk the tree below the root and match `_NET_WM_NAME`, polling
 * every 20 ms until a deadline. Input is faked through XTest, and most actions end with `XSync`,
 * so the server has handled them before the test looks again.
 */
#include "x_session.h"

#include <X11/Xatom.h>
#include <X11/Xft/Xft.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace x11_e2e {

namespace {

// FindBelow starts at the root's children with this depth and lowers it by one per level, so it
// looks at most four levels below the root: the root's children, then three more.
constexpr int kFrameDepth = 3;

using Clock = std::chrono::steady_clock;

// The poll interval, so a 10 s wait looks about 500 times.
void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }

bool Before(Clock::time_point deadline) { return Clock::now() < deadline; }

// Seconds are cut to whole milliseconds: 0.5 gives 500 ms, and 0 gives now, which still lets a
// do-while poll look once.
Clock::time_point After(double seconds) {
  return Clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
}

// Windows come and go while we look at them; a request about one that has
// just gone is no reason to end the test run (Xlib's default would exit).
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

}  // namespace

// Stops at the first step that fails, so later steps run only with a work directory and a ready
// server. XAUTHORITY is set in this process so that XOpenDisplay below presents the cookie, and
// the error handler is installed before the connection exists.
XSession::XSession(const std::string& screen_size) : work_dir_("quiz-x11") {
  if (!work_dir_.Made()) return;
  server_ = std::make_unique<XServerWithCookie>(work_dir_.Path(), screen_size);
  if (!server_->Ready()) return;
  display_name_ = server_->DisplayName();
  setenv("XAUTHORITY", server_->CookieFile().c_str(), 1);
  XSetErrorHandler(IgnoreXError);
  display_ = XOpenDisplay(display_name_.c_str());
}

// The program is stopped while its server still runs, and the driver's connection is closed before
// the server goes.
XSession::~XSession() {
  program_.Stop();
  if (display_ != nullptr) XCloseDisplay(display_);
  server_.reset();
}

void XSession::StartProgram(const std::string& path, const std::vector<std::string>& extra_environment) {
  std::vector<std::string> environment = {"DISPLAY=" + display_name_, "XAUTHORITY=" + server_->CookieFile(),
                                          "QUIZ_FRONTEND=qt", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
  // A test that runs its own session services has given them their own
  // runtime directory already; the program must find them there.
  if (std::getenv("XDG_RUNTIME_DIR") == nullptr) environment.push_back("XDG_RUNTIME_DIR=" + work_dir_.Path());
  // Extra entries come last, e.g. QT_SCALE_FACTOR=2 for a scaled screen.
  environment.insert(environment.end(), extra_environment.begin(), extra_environment.end());
  // The program's error output lands in "program-errors", which ProgramErrors reads back.
  program_.Start({path}, environment, work_dir_.PathOf("program-errors"));
}

std::string XSession::ProgramErrors() const { return work_dir_.Contents("program-errors"); }

std::optional<int> XSession::WaitForExit(double seconds) { return program_.WaitForExit(seconds); }

// The do-while looks once even with a zero timeout, and it returns only a shown window.
std::optional<Window> XSession::WaitForWindow(const std::string& title, double seconds) {
  const auto deadline = After(seconds);
  do {
    if (const auto found = FindWindow(title)) return found;
    Pause();
  } while (Before(deadline));
  return std::nullopt;
}

bool XSession::WaitUntilHidden(Window window, double seconds) {
  const auto deadline = After(seconds);
  do {
    if (!IsShown(window)) return true;
    Pause();
  } while (Before(deadline));
  return false;
}

std::optional<Window> XSession::FindWindow(const std::string& title) { return FindTopLevel(title, true); }

// Unlike FindWindow, this also finds unmapped windows, such as a question window hidden behind the
// next one.
std::optional<Window> XSession::FindAnyWindow(const std::string& title) { return FindTopLevel(title, false); }

Geometry XSession::ScreenGeometry() {
  return {0, 0, DisplayWidth(display_, DefaultScreen(display_)), DisplayHeight(display_, DefaultScreen(display_))};
}

std::optional<Window> XSession::FindTopLevel(const std::string& title, bool shown_only) {
  return FindBelow(DefaultRootWindow(display_), title, shown_only, kFrameDepth);
}

// A window manager puts each program window into a frame of its own, a few
// levels below the root.
std::optional<Window> XSession::FindBelow(Window parent, const std::string& title, bool shown_only, int depth) {
  Window root_return, parent_return;
  Window* children = nullptr;
  unsigned int count = 0;
  std::optional<Window> found;
  // All children of this parent are checked before any subtree, but the search is depth-first
  // across siblings. XQueryTree lists children bottom to top in stacking order, so the lowest
  // match at a level wins.
  if (XQueryTree(display_, parent, &root_return, &parent_return, &children, &count)) {
    for (unsigned int i = 0; i < count && !found; ++i) {
      if ((!shown_only || IsShown(children[i])) && Title(children[i]) == title) found = children[i];
    }
    for (unsigned int i = 0; i < count && !found && depth > 0; ++i) {
      found = FindBelow(children[i], title, shown_only, depth - 1);
    }
    if (children != nullptr) XFree(children);
  }
  return found;
}

Geometry XSession::FrameGeometry(Window window) {
  // The frame as the player sees it: a window manager that draws shadows or
  // grips outside it (mutter) says where it is in _NET_FRAME_EXTENTS.
  const Atom extents = XInternAtom(display_, "_NET_FRAME_EXTENTS", False);
  Atom type;
  int format;
  unsigned long items = 0, remaining;
  unsigned char* data = nullptr;
  // Four 32-bit items are required; Xlib hands 32-bit items back as longs.
  if (XGetWindowProperty(display_, window, extents, 0, 4, False, XA_CARDINAL, &type, &format, &items, &remaining,
                         &data) == Success &&
      items == 4 && format == 32) {
    const auto* sides = reinterpret_cast<const long*>(data);  // left, right, top, bottom
    const Geometry client = ClientGeometry(window);
    // Example: a client at 100,80 of 400 x 300 with extents 2,2,30,2 gives a frame at 98,50 of 404
    // x 334.
    const Geometry frame{client.x - static_cast<int>(sides[0]), client.y - static_cast<int>(sides[2]),
                         client.width + static_cast<int>(sides[0] + sides[1]),
                         client.height + static_cast<int>(sides[2] + sides[3])};
    XFree(data);
    return frame;
  }
  if (data != nullptr) XFree(data);
  // Without extents, the frame is taken as the ancestor whose parent is the root.
  Window frame = window;
  for (;;) {
    Window root_return, parent;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display_, frame, &root_return, &parent, &children, &count)) break;
    if (children != nullptr) XFree(children);
    // A parent of 0 also stops the climb, so a window without a parent is its own frame.
    if (parent == root_return || parent == 0) break;
    frame = parent;
  }
  return ClientGeometry(frame);
}

std::optional<Window> XSession::TransientFor(Window window) {
  Window owner = 0;
  if (XGetTransientForHint(display_, window, &owner) == 0 || owner == 0) return std::nullopt;
  return owner;
}

// Gives "name,class"; a missing part is empty, and the whole result is empty without a class hint.
std::string XSession::WmClass(Window window) {
  XClassHint hint{};
  std::string names;
  if (XGetClassHint(display_, window, &hint) != 0) {
    names = std::string(hint.res_name != nullptr ? hint.res_name : "") + "," +
            std::string(hint.res_class != nullptr ? hint.res_class : "");
    if (hint.res_name != nullptr) XFree(hint.res_name);
    if (hint.res_class != nullptr) XFree(hint.res_class);
  }
  return names;
}

namespace {

// The 32-bit items of a property of `type`, as Xlib hands them out: longs.
std::vector<long> PropertyItems(Display* display, Window window, const std::string& property, Atom type) {
  Atom actual_type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  std::vector<long> items;
  if (XGetWindowProperty(display, window, XInternAtom(display, property.c_str(), False), 0, 1024, False, type,
                         &actual_type, &format, &count, &remaining, &data) == Success &&
      actual_type == type && format == 32) {
    const auto* values = reinterpret_cast<const long*>(data);
    items.assign(values, values + count);
  }
  if (data != nullptr) XFree(data);
  return items;
}

}  // namespace

std::vector<std::string> XSession::AtomNames(Window window, const std::string& property) {
  std::vector<std::string> names;
  for (const long atom : PropertyItems(display_, window, property, XA_ATOM)) {
    if (char* name = XGetAtomName(display_, static_cast<Atom>(atom)); name != nullptr) {
      names.emplace_back(name);
      XFree(name);
    }
  }
  return names;
}

std::vector<long> XSession::Cardinals(Window window, const std::string& property) {
  return PropertyItems(display_, window, property, XA_CARDINAL);
}

std::vector<Window> ChildWindows(Display* display, Window parent) {
  Window root_return = 0;
  Window parent_return = 0;
  Window* children = nullptr;
  unsigned count = 0;
  // An empty list when the window cannot be queried.
  if (XQueryTree(display, parent, &root_return, &parent_return, &children, &count) == 0) return {};
  std::vector<Window> windows(children, children + count);
  if (children != nullptr) XFree(children);
  return windows;
}

// Collects the viewable windows inside the frame that end at or above the client's top edge.
// ClientGeometry gives root coordinates, so parts and client compare directly. Example: with the
// client at y 50, a part at y 20 and 30 high ends at 50 and is kept.
std::vector<Geometry> XSession::TitleBarParts(Window window) {
  const Geometry client = ClientGeometry(window);
  // The frame: the window's ancestor just below the root.
  Window frame = window;
  std::vector<Window> ancestors;
  for (;;) {
    Window root_return = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display_, frame, &root_return, &parent, &children, &count) == 0) return {};
    if (children != nullptr) XFree(children);
    if (parent == root_return || parent == 0) break;
    // The frame is not recorded, so its direct children are still walked.
    ancestors.push_back(frame);
    frame = parent;
  }
  std::vector<Geometry> parts;
  std::vector<Window> level{frame};
  while (!level.empty()) {
    std::vector<Window> below;
    for (const Window parent : level) {
      for (const Window child : ChildWindows(display_, parent)) {
        // The path down to the client and the client itself are not pushed to `below`, so the
        // client's subtree is never walked.
        if (std::find(ancestors.begin(), ancestors.end(), child) != ancestors.end() || child == window) continue;
        XWindowAttributes attributes{};
        // Unmapped windows are skipped together with their subtrees.
        if (XGetWindowAttributes(display_, child, &attributes) == 0 || attributes.map_state != IsViewable) continue;
        below.push_back(child);
        const Geometry part = ClientGeometry(child);
        if (part.y + part.height <= client.y && part.width > 0 && part.height > 0) parts.push_back(part);
      }
    }
    level = below;
  }
  return parts;
}

int XSession::TextWidth(const std::string& pattern, const std::string& text) {
  XftFont* font = XftFontOpenName(display_, DefaultScreen(display_), pattern.c_str());
  if (font == nullptr) return 0;
  XGlyphInfo extents{};
  XftTextExtentsUtf8(display_, font, reinterpret_cast<const FcChar8*>(text.data()), static_cast<int>(text.size()),
                     &extents);
  XftFontClose(display_, font);
  // `xOff` is the advance of the whole string; an unknown font pattern gives 0.
  return extents.xOff;
}

void XSession::ListenForStartupMessages() {
  // Client messages sent to the root with PropertyChangeMask reach only clients that selected it.
  // Call this before the messages are sent; Sync makes the selection take effect first.
  XSelectInput(display_, DefaultRootWindow(display_), PropertyChangeMask);
  Sync();
}

// Each event carries 20 bytes of a message, and a chunk shorter than that ends it. A 45-byte
// message arrives as 20, 20 and 5 bytes. A message of exactly 40 bytes needs a third, empty chunk.
// Partial text and finished messages persist across calls, and each call returns every message
// seen so far.
std::vector<std::string> XSession::StartupMessages() {
  const Atom begin = XInternAtom(display_, "_NET_STARTUP_INFO_BEGIN", False);
  const Atom more = XInternAtom(display_, "_NET_STARTUP_INFO", False);
  Sync();
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    if (event.type != ClientMessage || event.xclient.format != 8) continue;
    // A BEGIN drops any unfinished message before its first chunk is added.
    if (event.xclient.message_type == begin) startup_message_.clear();
    if (event.xclient.message_type != begin && event.xclient.message_type != more) continue;
    // A message ends with its first zero byte.
    const char* part = event.xclient.data.b;
    const std::string text(part, strnlen(part, sizeof(event.xclient.data.b)));
    startup_message_ += text;
    if (text.size() < sizeof(event.xclient.data.b)) {
      startup_messages_.push_back(startup_message_);
      startup_message_.clear();
    }
  }
  return startup_messages_;
}

bool XSession::WindowManagerRuns() {
  const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type;
  int format;
  unsigned long items = 0, remaining;
  unsigned char* data = nullptr;
  // Only checks that the root names one supporting window; that window itself is not examined.
  const bool found = XGetWindowProperty(display_, DefaultRootWindow(display_), check, 0, 1, False, XA_WINDOW, &type,
                                        &format, &items, &remaining, &data) == Success &&
                     items == 1;
  if (data != nullptr) XFree(data);
  return found;
}

bool XSession::HasFocus(Window window) {
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display_, &focus, &revert);
  // The focus may sit on the window or on a window of its own inside it.
  for (Window w = focus; w != 0 && w != DefaultRootWindow(display_);) {
    if (w == window) return true;
    Window root_return, parent;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display_, w, &root_return, &parent, &children, &count)) return false;
    if (children != nullptr) XFree(children);
    w = parent;
  }
  return false;
}

void XSession::PressKeyWith(KeySym modifier, KeySym key) {
  const KeyCode held = XKeysymToKeycode(display_, modifier);
  const KeyCode code = XKeysymToKeycode(display_, key);
  // The modifier goes down first and up last, so the key is seen with it held.
  XTestFakeKeyEvent(display_, held, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, False, CurrentTime);
  XTestFakeKeyEvent(display_, held, False, CurrentTime);
  Sync();
}

bool XSession::IsShown(Window window) {
  XWindowAttributes attributes;
  // A destroyed window fails XGetWindowAttributes, and IgnoreXError keeps that quiet, so it counts
  // as not shown. IsViewable also needs every ancestor mapped.
  return XGetWindowAttributes(display_, window, &attributes) != 0 && attributes.map_state == IsViewable;
}

Geometry XSession::ClientGeometry(Window window) {
  XWindowAttributes attributes{};
  XGetWindowAttributes(display_, window, &attributes);
  int x = 0, y = 0;
  Window child;
  // The client area's top-left corner in root coordinates, which for a framed window is its place
  // on the screen.
  XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
  return {x, y, attributes.width, attributes.height};
}

// Reads only `_NET_WM_NAME` as UTF8_STRING, up to 1024 32-bit units. A window with only WM_NAME
// has an empty title here.
std::string XSession::Title(Window window) {
  const Atom net_wm_name = XInternAtom(display_, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
  Atom type;
  int format;
  unsigned long items, remaining;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(display_, window, net_wm_name, 0, 1024, False, utf8, &type, &format, &items, &remaining,
                         &data) == Success &&
      data != nullptr) {
    title.assign(reinterpret_cast<char*>(data), items);
  }
  if (data != nullptr) XFree(data);
  return title;
}

void XSession::RequestClose(Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // The same WM_DELETE_WINDOW message a window manager's close box sends; with no event mask it
  // goes to the client that created the window.
  XSendEvent(display_, window, False, NoEventMask, &event);
  Sync();
}

void XSession::GiveFocus(Window window) {
  XSetInputFocus(display_, window, RevertToParent, CurrentTime);
  Sync();
}

void XSession::ClickAt(int x, int y) {
  // A Sync after each step lets the pointer arrive before the press and the press before the
  // release.
  XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
  Sync();
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  Sync();
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  Sync();
}

void XSession::DoubleClickAt(int x, int y) {
  ClickAt(x, y);
  ClickAt(x, y);
}

void XSession::PressKey(KeySym key, bool with_shift) {
  const KeyCode shift = XKeysymToKeycode(display_, XK_Shift_L);
  const KeyCode code = XKeysymToKeycode(display_, key);
  if (with_shift) XTestFakeKeyEvent(display_, shift, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, False, CurrentTime);
  if (with_shift) XTestFakeKeyEvent(display_, shift, False, CurrentTime);
  Sync();
}

void XSession::PressKeys(const std::vector<TimedKey>& keys) {
  for (const TimedKey& timed : keys) {
    const KeyCode code = XKeysymToKeycode(display_, timed.key);
    // XTest delays the press by `delay_ms` on the server, and the release follows at once. All
    // events are queued and sent together by the single Sync.
    XTestFakeKeyEvent(display_, code, True, timed.delay_ms);
    XTestFakeKeyEvent(display_, code, False, 0);
  }
  Sync();
}

bool XSession::DestroyWindow(Window window) {
  e2e::BackgroundProcess xdotool;
  // Runs against the same display; the result is true only for exit status 0, so a timeout gives
  // false.
  xdotool.Start({"xdotool", "windowclose", std::to_string(window)}, {"DISPLAY=" + display_name_});
  return xdotool.WaitForExit(10) == 0;
}

void XSession::KillClientOf(Window window) {
  // Makes the server close the connection of the client that created the window.
  XKillClient(display_, window);
  Sync();
}

void XSession::KillServer() {
  // The driver's own connection goes with the server; Xlib would end the
  // test run at its next request.
  XCloseDisplay(display_);
  display_ = nullptr;
  // The server goes only after the driver's connection is closed, so the driver never sees the
  // connection drop.
  server_->Kill();
}

// False keeps queued events, which StartupMessages still reads.
void XSession::Sync() { XSync(display_, False); }

}  // namespace x11_e2e
