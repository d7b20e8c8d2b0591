// KDE Plasma's compositor, KWin, headless on a virtual screen (kwin_wayland
// --virtual): a native Wayland desktop. Keys and pointer buttons arrive
// through KWin's own fake-input extension, which KWin offers only to the
// programs a desktop entry names for it: the test names itself in a private
// data directory. KWin tells where its windows are through its scripting
// interface on the session bus.
#pragma once

#include <gio/gio.h>

#include <string>
#include <vector>

#include "background_process.h"
#include "scratch_directory.h"
#include "screen_rectangle.h"

struct wl_display;
struct wl_registry;
struct org_kde_kwin_fake_input;

namespace desktop_e2e {

class KWinSession {
 public:
  // Needs the test's session bus (atspi_e2e::AccessibilityBus) to run
  // already: KWin offers its scripting interface there.
  KWinSession();
  ~KWinSession();  // ends the program and KWin, whatever happened
  KWinSession(const KWinSession&) = delete;
  KWinSession& operator=(const KWinSession&) = delete;

  bool Ready() const { return problem_.empty(); }
  // What went wrong while starting KWin or reaching its input, with its log.
  const std::string& Problem() const { return problem_; }
  std::string CompositorLog() const;

  // Starts the program as a Plasma session on Wayland starts it:
  // WAYLAND_DISPLAY and XDG_SESSION_TYPE=wayland, no X display, no front end
  // or platform chosen; `environment` (NAME=value) on top. WAYLAND_DEBUG puts
  // its side of the Wayland conversation into ProgramLog().
  void StartProgram(const std::string& path, const std::vector<std::string>& environment = {});
  e2e::BackgroundProcess& Program() { return program_; }
  std::string ProgramLog() const;

  // A key (a Linux input event code, KEY_*) pressed and released; keys held
  // down meanwhile (HoldKey) stay held.
  void PressKey(unsigned code);
  void HoldKey(unsigned code, bool down);
  struct TimedKey {
    unsigned code;
    int delay_ms;  // after the key before it
  };
  void PressKeys(const std::vector<TimedKey>& keys);
  void ClickAt(int x, int y);

  struct Window {
    std::string caption;
    std::string resource_class;
    std::string desktop_file;
    e2e::ScreenRectangle frame;
    bool active = false;
  };
  // KWin's own list of the windows it shows, read with a script it runs.
  std::vector<Window> Windows();

 private:
  void ConnectInput();
  void Flush();

  e2e::ScratchDirectory work_dir_;
  e2e::BackgroundProcess compositor_;
  e2e::BackgroundProcess program_;
  std::string socket_;
  std::string problem_;
  wl_display* input_display_ = nullptr;
  wl_registry* registry_ = nullptr;
  org_kde_kwin_fake_input* fake_input_ = nullptr;
  int scripts_ = 0;
};

}  // namespace desktop_e2e
