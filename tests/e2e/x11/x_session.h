// A private X server (Xvfb, admitting only clients with its cookie) and the
// quiz program started on it, driven from outside the way a player and a
// window manager would: through X requests.
#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "background_process.h"
#include "scratch_directory.h"
#include "screen_rectangle.h"
#include "x_server_with_cookie.h"

namespace x11_e2e {

using Geometry = e2e::ScreenRectangle;

// The windows right below `parent`, bottom first; none if it is gone.
std::vector<Window> ChildWindows(Display* display, Window parent);

class XSession {
 public:
  // Starts Xvfb on a free display, with one screen of `screen_size` pixels,
  // and connects to it with the cookie.
  explicit XSession(const std::string& screen_size = "1280x1024");
  ~XSession();  // ends the program and the server, whatever happened
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  bool Ready() const { return display_ != nullptr; }
  const std::string& DisplayName() const { return display_name_; }

  // Starts the program on this display with the Qt front end and the cookie
  // in XAUTHORITY, ending one started before; its output is kept for
  // ProgramErrors(), and the rest of its environment is the test's, with
  // `environment` (NAME=value entries) on top.
  void StartProgram(const std::string& path, const std::vector<std::string>& environment = {});
  // The program's exit status once it has ended, waiting up to `seconds`;
  // 128 + the number of a signal that ended it.
  std::optional<int> WaitForExit(double seconds);
  // What the program wrote on standard error so far.
  std::string ProgramErrors() const;

  // A viewable top-level window with this title, waiting up to `seconds`.
  std::optional<Window> WaitForWindow(const std::string& title, double seconds);
  std::optional<Window> FindWindow(const std::string& title);
  // Whether a window is (or becomes) hidden within `seconds`: the program
  // shows the next window before it hides its own, and the two reach the X
  // server one after the other.
  bool WaitUntilHidden(Window window, double seconds);
  // A top-level window with this title, shown or not.
  std::optional<Window> FindAnyWindow(const std::string& title);
  Geometry ScreenGeometry();
  bool IsShown(Window window);
  Geometry ClientGeometry(Window window);
  // The window with the frame a window manager put around it, as its
  // _NET_FRAME_EXTENTS say, or else the window the frame is.
  Geometry FrameGeometry(Window window);
  // The window it is transient for (WM_TRANSIENT_FOR).
  std::optional<Window> TransientFor(Window window);
  // Its WM_CLASS: "instance,class".
  std::string WmClass(Window window);
  // The names of the atoms a property of the window lists
  // (_NET_WM_ALLOWED_ACTIONS, _NET_WM_STATE, ...); empty when it is not set.
  std::vector<std::string> AtomNames(Window window, const std::string& property);
  // The numbers a CARDINAL property of the window holds (_NET_FRAME_EXTENTS).
  std::vector<long> Cardinals(Window window, const std::string& property);
  // The shown windows a window manager made of its frame around `window`
  // that lie above the window, in its title bar: the title's label and the
  // buttons, where the window manager makes a window of each.
  std::vector<Geometry> TitleBarParts(Window window);
  // How wide `text` is in the font `pattern` names (fontconfig's form:
  // "sans:bold:size=8") on this display, as a window manager drawing with
  // Xft sets it.
  int TextWidth(const std::string& pattern, const std::string& text);
  // The start-up notification messages (_NET_STARTUP_INFO) sent to the root
  // window from now on, as a launcher hears them: "remove: ID=..." ends one.
  void ListenForStartupMessages();
  std::vector<std::string> StartupMessages();
  // Whether a window manager has said it runs (_NET_SUPPORTING_WM_CHECK).
  bool WindowManagerRuns();
  // Whether the keyboard's focus is in it.
  bool HasFocus(Window window);
  std::string Title(Window window);

  // What a window manager does when the player clicks the close box.
  void RequestClose(Window window);
  // What a window manager or its window switcher does to hand a window the
  // keyboard: the X server sends keys there from now on.
  void GiveFocus(Window window);
  // A real pointer click at a point of the screen.
  void ClickAt(int x, int y);
  void DoubleClickAt(int x, int y);
  // A real key press and release, with Shift held if asked.
  void PressKey(KeySym key, bool with_shift = false);
  // Key presses and releases sent in one burst; the X server takes each key
  // `delay_ms` after the one before it, however busy the program is.
  struct TimedKey {
    KeySym key;
    unsigned long delay_ms;
  };
  void PressKeys(const std::vector<TimedKey>& keys);
  // A key pressed while another (Alt, say) is held.
  void PressKeyWith(KeySym modifier, KeySym key);

  // Another client destroys the window: `xdotool windowclose`, run for real.
  bool DestroyWindow(Window window);

  // What `xkill`, `xdotool windowkill` or a window manager's force-quit do:
  // the server closes the connection of the client that owns the window.
  void KillClientOf(Window window);
  // The X server dies.
  void KillServer();

 private:
  void Sync();
  std::optional<Window> FindTopLevel(const std::string& title, bool shown_only);
  std::optional<Window> FindBelow(Window parent, const std::string& title, bool shown_only, int depth);

  e2e::ScratchDirectory work_dir_;
  std::unique_ptr<XServerWithCookie> server_;  // the program's XDG_RUNTIME_DIR (unless the test has one) and its output
  e2e::BackgroundProcess program_;
  Display* display_ = nullptr;
  std::string display_name_;
  std::vector<std::string> startup_messages_;
  std::string startup_message_;  // the one being received, 20 bytes a part
};

}  // namespace x11_e2e
