// The picture of the notice over its window on KDE Plasma's compositor for
// the documentation: KWin headless, the quiz played by keyboard up to the
// first notice, and the part of the screen around the window taken by
// KWin's own screenshot interface.
// Usage: quiz_kwin_picture PROGRAM OUTPUT.png
#include <linux/input-event-codes.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>
#include <thread>

#include "accessibility_bus.h"
#include "kwin_session.h"
#include "quiz_screen.h"

namespace {

constexpr double kStartSeconds = 30;
constexpr double kStepSeconds = 10;
constexpr int kMargin = 24;

int Fail(const std::string& what) {
  std::cerr << "quiz_kwin_picture: " << what << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: quiz_kwin_picture PROGRAM OUTPUT.png");
  atspi_e2e::AccessibilityBus& bus = atspi_e2e::AccessibilityBus::ForThisTest();
  if (!bus.Ready()) return Fail(bus.Problem());
  desktop_e2e::KWinSession kwin;
  if (!kwin.Ready()) return Fail(kwin.Problem());
  kwin.StartProgram(argv[1], {"LANG=de_DE.UTF-8", "LANGUAGE=de"});
  atspi_e2e::AccessibleProgram program{"project1"};
  const auto shown = atspi_e2e::WaitForScreen(
      program, [](const atspi_e2e::QuizScreen& s) { return s.windows.size() == 1 && s.windows[0].window.active; },
      kStartSeconds);
  if (!shown.met) return Fail("Form1 never showed with the keyboard");
  kwin.PressKeys({{KEY_SPACE, 0}, {KEY_TAB, 0}, {KEY_ENTER, 0}});
  const auto opened = atspi_e2e::WaitForScreen(
      program, [](const atspi_e2e::QuizScreen& s) { return !s.notices.empty() && s.notices[0].window.active; },
      kStepSeconds);
  if (!opened.met) return Fail("no notice");
  // Its frame drawn with the keyboard: a frame or two after it is active.
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  for (const desktop_e2e::DesktopWindow& window : kwin.Windows()) {
    if (window.title != "Form1") continue;
    const e2e::ScreenRectangle area{std::max(0, window.frame.x - kMargin), std::max(0, window.frame.y - kMargin),
                                    window.frame.width + 2 * kMargin, window.frame.height + 2 * kMargin};
    std::string error;
    if (!kwin.TakePicture(area, argv[2], error)) return Fail(error + "\n" + kwin.CompositorLog());
    return 0;
  }
  return Fail("KWin does not list Form1");
}
