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
#include "wayland_desktop.h"

struct wl_display;
struct wl_registry;
struct org_kde_kwin_fake_input;

namespace desktop_e2e {

class KWinSession : public WaylandDesktop {
 public:
  // Needs the test's session bus (atspi_e2e::AccessibilityBus) to run
  // already: KWin offers its scripting interface there.
  explicit KWinSession(Xwayland xwayland = Xwayland::Without);
  ~KWinSession() override;  // ends the program and KWin, whatever happened

  std::string CompositorLog() const override;
  void HoldKey(unsigned code, bool down) override;
  void ClickAt(int x, int y) override;

  std::vector<DesktopWindow> Windows() override;
  // The window titled `title` minimised, as its title bar's button does,
  // and shown again and made active, as the task bar does when it is clicked.
  // Whether KWin said it made the change.
  bool Minimise(const std::string& title);
  bool Restore(const std::string& title);
  // A picture of a part of the screen, as KWin's screenshot interface
  // (org.kde.KWin.ScreenShot2) takes it, written as a PNG file; false with
  // the reason in `error` when KWin or the conversion refused.
  bool TakePicture(const e2e::ScreenRectangle& area, const std::string& png_path, std::string& error);

 private:
  void ConnectInput();
  // Runs `script` in KWin; what it prints, line by line, tagged with `tag`.
  std::vector<std::string> RunScript(const std::string& script);
  bool ChangeWindow(const std::string& title, const std::string& change);
  void Flush();

  e2e::BackgroundProcess compositor_;
  wl_display* input_display_ = nullptr;
  wl_registry* registry_ = nullptr;
  org_kde_kwin_fake_input* fake_input_ = nullptr;
  int scripts_ = 0;
};

}  // namespace desktop_e2e
