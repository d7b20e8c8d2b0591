// Sway, a tiling Wayland compositor, headless (WLR_BACKENDS=headless) and
// run as an unprivileged user, as sway expects. Keys arrive through one
// long-lived virtual keyboard of the test's own (zwp_virtual_keyboard_v1);
// the pointer and the window tree through sway's IPC (swaymsg).
#pragma once

#include <string>
#include <vector>

#include "background_process.h"
#include "scratch_directory.h"
#include "screen_rectangle.h"
#include "wayland_desktop.h"

struct wl_display;
struct wl_registry;
struct wl_seat;
struct zwp_virtual_keyboard_manager_v1;
struct zwp_virtual_keyboard_v1;

namespace desktop_e2e {

class SwaySession : public WaylandDesktop {
 public:
  // `settings`: lines added to sway's configuration.
  explicit SwaySession(const std::string& settings = "", Xwayland xwayland = Xwayland::Without);
  ~SwaySession() override;  // ends the program and sway, whatever happened

  std::string CompositorLog() const override;
  void HoldKey(unsigned code, bool down) override;
  void ClickAt(int x, int y) override;

  std::vector<DesktopWindow> Windows() override;

 private:
  bool Message(const std::vector<std::string>& arguments, const std::string& output_name);
  void ConnectKeyboard();

  e2e::BackgroundProcess compositor_;
  std::string ipc_path_;
  wl_display* display_ = nullptr;
  wl_registry* registry_ = nullptr;
  wl_seat* seat_ = nullptr;
  zwp_virtual_keyboard_manager_v1* keyboards_ = nullptr;
  zwp_virtual_keyboard_v1* keyboard_ = nullptr;
  unsigned modifiers_ = 0;
};

}  // namespace desktop_e2e
