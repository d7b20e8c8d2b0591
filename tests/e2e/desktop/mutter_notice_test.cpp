// The notice on GNOME's compositor (mutter, headless), found as a player
// finds it: over the middle of its question window, where GNOME puts its
// own programs' dialogs; and never stranded: after a click on the question
// window behind it, the notice comes back to the front and takes the keys,
// typed at once or after a pause.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <regex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "accessibility_bus.h"
#include "mutter_session.h"
#include "question_alone.h"
#include "quiz_screen.h"
#include "quiz_windows.h"
#include "screen_rectangle.h"
#include "wayland_toplevels.h"
#include "xwayland_windows.h"

namespace {

using atspi_e2e::QuizScreen;
using desktop_e2e::MutterSession;
using desktop_e2e::OnlyQuestion;
using desktop_e2e::TakesKeys;
using e2e::ScreenRectangle;

constexpr double kStartSeconds = 30;
constexpr double kStepSeconds = 10;
constexpr const char* kNoticeTitle = "project1";
// A point every question window covers, wherever mutter places it.
constexpr int kProbe = 100;
// How far apart the probes that look for a dialog are: less than half of
// any dialog's width and height, so a probe lands well inside it.
constexpr int kProbeStep = 48;

void Sleep(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

std::string Describe(const ScreenRectangle& r) {
  return std::to_string(r.width) + "x" + std::to_string(r.height) + " at " + std::to_string(r.x) + "," +
         std::to_string(r.y);
}

// Without a screen cast only the program hears where the pointer is: the
// pointer is moved to a point, and the program's side of the Wayland
// conversation says which of its windows is there and where on it.
std::optional<desktop_e2e::PointerOver> ProbeAt(MutterSession& mutter, int x, int y) {
  const int reports = desktop_e2e::PointerReports(mutter.ProgramLog());
  mutter.MovePointerTo(x, y);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (desktop_e2e::PointerReports(mutter.ProgramLog()) <= reports) {
    if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
    Sleep(10);
  }
  // The enter and the motion that follows it come in one burst.
  Sleep(30);
  return desktop_e2e::ToplevelUnderPointer(mutter.ProgramLog());
}

// The window's rectangle on the screen, from a probe at x, y over it.
ScreenRectangle WindowAround(const desktop_e2e::PointerOver& over, int x, int y) {
  const int surface_x = x - static_cast<int>(over.at.x);
  const int surface_y = y - static_cast<int>(over.at.y);
  return {surface_x + over.x, surface_y + over.y, over.width, over.height};
}

// The window titled `title`, found over `window`: probed on a grid finer
// than any dialog is wide or high.
std::optional<ScreenRectangle> FindOver(MutterSession& mutter, const ScreenRectangle& window,
                                        const std::string& title) {
  for (int y = window.y + kProbeStep / 2; y < window.y + window.height; y += kProbeStep) {
    for (int x = window.x + kProbeStep / 2; x < window.x + window.width; x += kProbeStep) {
      const auto over = ProbeAt(mutter, x, y);
      if (over && over->title == title) return WindowAround(*over, x, y);
    }
  }
  return std::nullopt;
}

// Over its window as GNOME places its own dialogs: wholly inside it. (Where
// inside it is mutter's affair: it centres a GTK dialog on the size the
// dialog had when it first asked, which is not always the size it shows.)
void ExpectOverItsWindow(const ScreenRectangle& dialog, const ScreenRectangle& window) {
  EXPECT_TRUE(dialog.x >= window.x && dialog.x + dialog.width <= window.x + window.width && dialog.y >= window.y &&
              dialog.y + dialog.height <= window.y + window.height)
      << "the dialog, " << Describe(dialog) << ", is not over its window, " << Describe(window);
}

struct ClickBehind {
  std::string name;
  MutterSession::Xwayland xwayland;
  std::vector<std::string> environment;  // on top of the session's
  bool on_wayland;
  int pause_ms;  // between the click behind the notice and the key
  friend void PrintTo(const ClickBehind& row, std::ostream* out) { *out << row.name; }
};

// Each notice dismissed with another of the keys that dismiss it.
const unsigned kDismissingKeys[] = {XK_Return, XK_Escape, XK_space};

class MutterClickBehindTheNotice : public ::testing::TestWithParam<ClickBehind> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(bus.Ready()) << bus.Problem();
    ASSERT_TRUE(mutter.Ready()) << mutter.Problem();
    mutter.StartProgram(QUIZ_PROGRAM, GetParam().environment);
  }

  // The question window's client area on the screen.
  std::optional<ScreenRectangle> WhereIs(const quiz_windows::QuestionWindow& question) {
    if (!GetParam().on_wayland)
      return desktop_e2e::XwaylandClientArea(mutter.XDisplay(), mutter.XAuthority(), question.caption);
    const auto over = ProbeAt(mutter, kProbe, kProbe);
    if (!over || over->title != question.caption) return std::nullopt;
    // Qt draws the frame itself here: a border of 3 pixels, a title bar 30
    // pixels high above the client area.
    const ScreenRectangle frame = WindowAround(*over, kProbe, kProbe);
    return ScreenRectangle{frame.x + 3, frame.y + 30, question.bounds.width, question.bounds.height};
  }

  std::string Seen(const atspi_e2e::Waited& waited) const {
    const std::string log = mutter.ProgramLog();
    return "last seen: " + waited.last.Describe() + "\nrefused input: " + mutter.FailedCalls() +
           "\nprogram's log ends:\n" + (log.size() > 20000 ? log.substr(log.size() - 20000) : log);
  }

  atspi_e2e::AccessibilityBus& bus = atspi_e2e::AccessibilityBus::ForThisTest();
  MutterSession mutter{GetParam().xwayland};
  atspi_e2e::AccessibleProgram program{"project1"};
};

// A click on an empty spot of the question window while its notice is open
// (mutter makes the question window active for it), then a key after the
// pause: the notice is back in front with the keyboard by then, and the key
// dismisses it. On Wayland the notice was found over its window first.
TEST_P(MutterClickBehindTheNotice, NoticeOverItsWindowTakesTheKeyAfterTheClick) {
  for (std::size_t i = 0; i < quiz_windows::kWindows.size(); ++i) {
    const quiz_windows::QuestionWindow& question = quiz_windows::kWindows[i];
    SCOPED_TRACE(question.caption);
    const auto shown = atspi_e2e::WaitForScreen(
        program, [&](const QuizScreen& s) { return TakesKeys(s, question.caption); },
        i == 0 ? kStartSeconds : kStepSeconds);
    ASSERT_TRUE(shown.met) << "the window never showed alone with the keyboard; " << Seen(shown);
    const auto client = WhereIs(question);
    ASSERT_TRUE(client.has_value()) << "the window was not found on the screen; " << Seen(shown);

    mutter.PressKeys({{XK_space, 0}, {XK_Tab, 0}, {XK_Return, 0}});
    const auto notice = atspi_e2e::WaitForScreen(
        program, [](const QuizScreen& s) { return !s.notices.empty() && s.notices[0].window.active; }, kStepSeconds);
    ASSERT_TRUE(notice.met) << "no notice with the keyboard; " << Seen(notice);
    if (GetParam().on_wayland) {
      const ScreenRectangle frame{client->x - 3, client->y - 30, client->width + 6, client->height + 33};
      const auto place = FindOver(mutter, frame, kNoticeTitle);
      ASSERT_TRUE(place.has_value()) << "the notice is nowhere over its window; " << Seen(notice);
      ExpectOverItsWindow(*place, frame);
    }

    // The client area's bottom right corner: no control there, and the
    // notice, over the window's middle, far from it.
    mutter.ClickAt(client->x + client->width - 8, client->y + client->height - 8);
    if (GetParam().pause_ms > 0) {
      Sleep(GetParam().pause_ms);
      const QuizScreen now = atspi_e2e::ReadQuizScreen(program);
      EXPECT_TRUE(now.notices.size() == 1 && now.notices[0].window.active)
          << "the notice did not take the keyboard back; " << now.Describe();
    }
    mutter.PressKey(kDismissingKeys[i]);
    const std::string next = i + 1 < quiz_windows::kWindows.size() ? quiz_windows::kWindows[i + 1].caption : "Form1";
    const auto dismissed = atspi_e2e::WaitForScreen(
        program, [&](const QuizScreen& s) { return OnlyQuestion(s, next); }, kStepSeconds);
    ASSERT_TRUE(dismissed.met) << "the key after the click did not dismiss the notice; " << Seen(dismissed);
  }
}

std::vector<ClickBehind> ClickBehindRows() {
  using enum MutterSession::Xwayland;
  std::vector<ClickBehind> rows;
  for (const int pause : {0, 200, 700, 2000}) {
    rows.push_back({"Wayland" + std::to_string(pause) + "ms", Without, {}, true, pause});
    rows.push_back({"Xwayland" + std::to_string(pause) + "ms", With, {"QT_QPA_PLATFORM=xcb"}, false, pause});
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Pauses, MutterClickBehindTheNotice, ::testing::ValuesIn(ClickBehindRows()),
                         [](const auto& info) { return info.param.name; });

// The yardstick: a plain GTK 3 program's modal dialog with its window as
// parent, on the same mutter, lands over its window as the quiz's notice
// must: the place the test above asks for is GNOME's own.
TEST(MutterDialogYardstick, AGtkDialogWithAParentLandsOverItsWindow) {
  atspi_e2e::AccessibilityBus& bus = atspi_e2e::AccessibilityBus::ForThisTest();
  ASSERT_TRUE(bus.Ready()) << bus.Problem();
  MutterSession mutter{MutterSession::Xwayland::Without};
  ASSERT_TRUE(mutter.Ready()) << mutter.Problem();
  mutter.StartProgram(GTK_DIALOG_YARDSTICK, {"GDK_BACKEND=wayland"});
  // The dialog opens a second after its window.
  std::optional<desktop_e2e::PointerOver> over;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(static_cast<int>(kStartSeconds));
  while (!(over = ProbeAt(mutter, kProbe, kProbe)) || over->title != "Form1") {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the GTK window never showed:\n" << mutter.ProgramLog();
  }
  const ScreenRectangle window = WindowAround(*over, kProbe, kProbe);
  // The dialog has shown once GTK has drawn into it after naming it.
  const std::regex drawn(R"(set_title\("project1"\)[\s\S]*wl_surface@\d+\.commit\(\))");
  while (!std::regex_search(mutter.ProgramLog(), drawn)) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the GTK dialog never showed:\n" << mutter.ProgramLog();
    Sleep(50);
  }
  // Mutter places and shows it with a frame of its own, later on a busy
  // machine: looked for until it is found.
  std::optional<ScreenRectangle> dialog;
  while (!(dialog = FindOver(mutter, window, kNoticeTitle)) && std::chrono::steady_clock::now() < deadline) Sleep(200);
  ASSERT_TRUE(dialog.has_value()) << "the GTK dialog is nowhere over its window";
  ExpectOverItsWindow(*dialog, window);
}

}  // namespace
