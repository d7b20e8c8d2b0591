// A private Wayland desktop: Weston on its headless back end (no screen, no
// GPU; the pixman renderer draws in memory), and the quiz program started on
// it the way a Wayland-only session starts it.
#pragma once

#include <string>

#include "background_process.h"
#include "scratch_directory.h"

namespace wayland_e2e {

class WestonSession {
 public:
  WestonSession();   // starts Weston and waits until it accepts clients
  ~WestonSession();  // ends the program and Weston, whatever happened
  WestonSession(const WestonSession&) = delete;
  WestonSession& operator=(const WestonSession&) = delete;

  bool Ready() const { return problem_.empty(); }
  // What went wrong while starting Weston, with its log.
  const std::string& Problem() const { return problem_; }

  // No X display, no platform or front end chosen, no terminal: only
  // WAYLAND_DISPLAY leads anywhere. Everything the program writes, and with
  // WAYLAND_DEBUG its side of the Wayland conversation, goes to ProgramLog().
  void StartProgram(const std::string& path);
  e2e::BackgroundProcess& Program() { return program_; }
  std::string ProgramLog() const;

 private:
  e2e::ScratchDirectory runtime_directory_;
  e2e::BackgroundProcess compositor_;
  e2e::BackgroundProcess program_;
  std::string problem_;
};

}  // namespace wayland_e2e
