// A private session bus and accessibility bus for one test process: the
// program under test registers its accessibility tree there, and the test
// reads it there, as a screen reader would on a desktop.
#pragma once

#include <string>

#include "background_process.h"
#include "scratch_directory.h"

namespace atspi_e2e {

class AccessibilityBus {
 public:
  // Started on first use, ended when the test process ends. Programs that
  // the test starts afterwards find it through the environment.
  static AccessibilityBus& ForThisTest();

  bool Ready() const { return problem_.empty(); }
  // What went wrong while starting it.
  const std::string& Problem() const { return problem_; }

 private:
  AccessibilityBus();
  ~AccessibilityBus();
  AccessibilityBus(const AccessibilityBus&) = delete;
  AccessibilityBus& operator=(const AccessibilityBus&) = delete;

  e2e::ScratchDirectory directory_;
  e2e::BackgroundProcess session_bus_;
  bool client_started_ = false;
  std::string problem_;
};

}  // namespace atspi_e2e
