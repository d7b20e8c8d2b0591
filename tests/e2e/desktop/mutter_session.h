// GNOME's compositor, mutter, headless on a virtual monitor: a native Wayland
// desktop, with or without Xwayland beside it, as a GNOME session runs it.
// Keys and pointer buttons arrive through mutter's own remote-desktop
// interface (org.gnome.Mutter.RemoteDesktop on the session bus), so the
// compositor delivers them as it delivers a person's.
#pragma once

#include <gio/gio.h>

#include <string>
#include <vector>

#include "background_process.h"
#include "scratch_directory.h"

namespace desktop_e2e {

class MutterSession {
 public:
  enum class Xwayland { Without, With };

  // Needs the test's session bus (atspi_e2e::AccessibilityBus) to run
  // already: mutter offers its remote desktop there.
  explicit MutterSession(Xwayland xwayland);
  ~MutterSession();  // ends the program and mutter, whatever happened
  MutterSession(const MutterSession&) = delete;
  MutterSession& operator=(const MutterSession&) = delete;

  bool Ready() const { return problem_.empty(); }
  // What went wrong while starting mutter or its remote desktop, with its log.
  const std::string& Problem() const { return problem_; }
  std::string CompositorLog() const;
  // The remote-desktop requests mutter refused so far, one line each.
  const std::string& FailedCalls() const { return failed_calls_; }

  const std::string& WaylandDisplay() const { return wayland_display_; }
  // Xwayland's display and the cookie file mutter made for it; empty without.
  const std::string& XDisplay() const { return x_display_; }
  const std::string& XAuthority() const { return x_authority_; }

  // Starts the program as a GNOME session on Wayland starts it: WAYLAND_DISPLAY
  // and XDG_SESSION_TYPE=wayland (and DISPLAY with Xwayland), no front end or
  // platform chosen; `environment` (NAME=value) on top. WAYLAND_DEBUG puts its
  // side of the Wayland conversation into ProgramLog().
  void StartProgram(const std::string& path, const std::vector<std::string>& environment = {});
  e2e::BackgroundProcess& Program() { return program_; }
  std::string ProgramLog() const;

  // A key (an X keysym) pressed and released; keys held down meanwhile
  // (HoldKey) stay held.
  void PressKey(unsigned keysym);
  void HoldKey(unsigned keysym, bool down);
  // Keys sent one after another, each `delay_ms` after the one before it.
  struct TimedKey {
    unsigned keysym;
    int delay_ms;
  };
  void PressKeys(const std::vector<TimedKey>& keys);
  // The pointer moved to a point of the virtual monitor.
  void MovePointerTo(int x, int y);
  // The pointer moved to a point of the virtual monitor, and clicked there.
  void ClickAt(int x, int y);

 private:
  bool Call(const char* method, GVariant* parameters, GVariant** reply = nullptr);
  void StartRemoteDesktop(double seconds);

  e2e::ScratchDirectory work_dir_;
  e2e::BackgroundProcess compositor_;
  e2e::BackgroundProcess program_;
  GDBusConnection* bus_ = nullptr;
  std::string session_path_;
  std::string wayland_display_;
  std::string x_display_;
  std::string x_authority_;
  std::string problem_;
  std::string failed_calls_;
};

}  // namespace desktop_e2e
