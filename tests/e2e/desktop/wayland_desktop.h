// A Wayland desktop a test drives as a player would: a compositor started
// for the test, the program started on it, keys and clicks delivered by the
// compositor's own input paths, and the compositor's own list of its windows.
#pragma once

#include <string>
#include <vector>

#include "background_process.h"
#include "scratch_directory.h"
#include "screen_rectangle.h"

namespace desktop_e2e {

struct DesktopWindow {
  std::string title;
  // The compositor's name for the program: its app_id on Wayland; KWin's
  // desktop entry for it, or on X11 the instance of WM_CLASS, which the
  // entry names in StartupWMClass.
  std::string app_id;
  e2e::ScreenRectangle frame;
  bool active = false;
};

class WaylandDesktop {
 public:
  // Whether the compositor runs Xwayland beside it, for X11 programs.
  enum class Xwayland { Without, With };

  virtual ~WaylandDesktop() = default;
  WaylandDesktop(const WaylandDesktop&) = delete;
  WaylandDesktop& operator=(const WaylandDesktop&) = delete;

  bool Ready() const { return problem_.empty(); }
  // What went wrong while starting the compositor or its input, with its log.
  const std::string& Problem() const { return problem_; }
  virtual std::string CompositorLog() const = 0;
  // The X display of the compositor's Xwayland; empty without.
  const std::string& XDisplay() const { return x_display_; }

  // Starts the program as the desktop's session starts it: WAYLAND_DISPLAY
  // and XDG_SESSION_TYPE=wayland, no X display, no front end or platform
  // chosen; `environment` (NAME=value) on top. WAYLAND_DEBUG puts its side
  // of the Wayland conversation into ProgramLog().
  void StartProgram(const std::string& path, const std::vector<std::string>& environment = {});
  e2e::BackgroundProcess& Program() { return program_; }
  std::string ProgramLog() const { return work_dir_.Contents("program.log"); }

  // A key (a Linux input event code, KEY_*) pressed and released; keys held
  // down meanwhile (HoldKey) stay held.
  virtual void HoldKey(unsigned code, bool down) = 0;
  void PressKey(unsigned code) {
    HoldKey(code, true);
    HoldKey(code, false);
  }
  struct TimedKey {
    unsigned code;
    int delay_ms;  // after the key before it
  };
  void PressKeys(const std::vector<TimedKey>& keys);
  virtual void ClickAt(int x, int y) = 0;

  // The windows the compositor shows, as it lists them.
  virtual std::vector<DesktopWindow> Windows() = 0;

 protected:
  // `prefix` names the test's scratch directory.
  explicit WaylandDesktop(const std::string& prefix) : work_dir_(prefix) {}
  // Waits until the X server on x_display_ answers (the compositor starts
  // Xwayland on its display a moment after naming it); otherwise sets
  // problem_ with the compositor's log.
  void WaitUntilXwaylandAnswers(e2e::BackgroundProcess& compositor, double seconds);

  e2e::ScratchDirectory work_dir_;
  e2e::BackgroundProcess program_;
  std::string problem_;
  std::string wayland_display_;  // the socket's name or path, once it is known
  std::string x_display_;
};

}  // namespace desktop_e2e
