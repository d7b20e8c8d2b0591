// The built program on Xvfb under a real X11 window manager (openbox, and
// GNOME's mutter as an X11 window manager), driven as a person would:
// keys and clicks through the X server. Unlike a bare Xvfb, the window
// manager frames the windows, gives the focus and places the notice.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "accessibility_bus.h"
#include "background_process.h"
#include "quiz_windows.h"
#include "scratch_directory.h"
#include "x_session.h"

namespace {

using quiz_windows::kWindows;

constexpr double kStartSeconds = 20;
constexpr double kStepSeconds = 10;
constexpr const char* kDesktopId = "de.quizprogramm.Quiz";
constexpr const char* kStartupId = "quiz-launch-1_TIME0";
constexpr const char* kOpenboxSettings = "/etc/xdg/openbox/rc.xml";

struct WindowManager {
  std::string name;
  std::vector<std::string> command;
  // Openbox's own settings with one part replaced: {part, replacement}.
  std::pair<std::string, std::string> setting = {};
  bool keeps_stored_places = true;
  // The font the window manager draws titles in, where it draws each title
  // into a window of its own (openbox: its theme's, from its settings);
  // empty where the title is painted into the frame itself (mutter).
  std::string title_font = {};
  // Openbox lets no hint take the minimise button off a dialog.
  bool minimises_every_dialog = false;
  friend void PrintTo(const WindowManager& manager, std::ostream* out) { *out << manager.name; }
};

const std::vector<WindowManager> kManagers = {
    {"Openbox", {"openbox", "--sm-disable"}, {}, true, "sans:bold:size=8", true},
    {"MutterX11", {"mutter", "--x11", "--replace", "--sm-disable"}},
};

// Window managers that go against what the program asks for.
const std::vector<WindowManager> kStubbornManagers = {
    {"OpenboxFocusingNoNewWindow",
     {"openbox", "--sm-disable"},
     {"<focusNew>yes</focusNew>", "<focusNew>no</focusNew>"}},
    {"OpenboxPuttingEveryWindowInTheMiddle",
     {"openbox", "--sm-disable"},
     {"<applications>",
      R"(<applications><application class="*"><position force="yes"><x>center</x><y>center</y></position></application>)"},
     false},
};

std::string FileContents(const std::string& path) {
  std::ifstream file(path);
  std::stringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

bool WaitUntil(const std::function<bool()>& done, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

class WindowManagerQuiz : public ::testing::TestWithParam<WindowManager> {
 protected:
  void SetUp() override {
    // Mutter wants a session bus; the test's own is private.
    ASSERT_TRUE(bus.Ready()) << bus.Problem();
    ASSERT_TRUE(session.Ready()) << "could not start Xvfb";
    std::vector<std::string> command = GetParam().command;
    const auto& [part, replacement] = GetParam().setting;
    if (!part.empty()) {
      std::string settings = FileContents(kOpenboxSettings);
      const std::size_t at = settings.find(part);
      ASSERT_NE(at, std::string::npos) << kOpenboxSettings << " has no " << part;
      settings.replace(at, part.size(), replacement);
      ASSERT_TRUE(settings_dir.Made());
      std::ofstream(settings_dir.PathOf("rc.xml")) << settings;
      command.insert(command.end(), {"--config-file", settings_dir.PathOf("rc.xml")});
    }
    manager.Start(command, {"DISPLAY=" + session.DisplayName(), "WAYLAND_DISPLAY"}, "");
    ASSERT_TRUE(WaitUntil([&] { return session.WindowManagerRuns() || !manager.Running(); }, kStartSeconds) &&
                manager.Running())
        << GetParam().name << " did not start";
    // As a launcher starts it, with a start-up notification under way.
    session.ListenForStartupMessages();
    session.StartProgram(QUIZ_PROGRAM, {std::string("DESKTOP_STARTUP_ID=") + kStartupId});
    const auto form1 = session.WaitForWindow("Form1", kStartSeconds);
    ASSERT_TRUE(form1.has_value()) << "Form1 never showed\n" << session.ProgramErrors();
    ASSERT_TRUE(WaitUntil([&] { return IsFramed(*form1); }, kStartSeconds))
        << GetParam().name << " did not frame Form1 (did it start?)";
    ASSERT_TRUE(manager.Running()) << GetParam().name << " ended";
  }

  bool IsFramed(Window window) {
    const x11_e2e::Geometry frame = session.FrameGeometry(window);
    const x11_e2e::Geometry client = session.ClientGeometry(window);
    return frame.width > client.width || frame.height > client.height;
  }

  // Waits for the question window `index`, alone and with the keyboard.
  Window WaitForQuestion(std::size_t index) {
    const std::string caption = kWindows[index].caption;
    std::optional<Window> window;
    const bool ready = WaitUntil(
        [&] {
          window = session.FindWindow(caption);
          return window && session.HasFocus(*window) && !session.FindWindow("project1");
        },
        kStepSeconds);
    EXPECT_TRUE(ready) << caption << " never showed alone with the keyboard\n" << session.ProgramErrors();
    return window.value_or(0);
  }

  void ClickButton1(Window window, std::size_t index) {
    const x11_e2e::Geometry geometry = session.ClientGeometry(window);
    const quiz_windows::Rect button = kWindows[index].button;
    session.ClickAt(geometry.x + button.left + button.width / 2, geometry.y + button.top + button.height / 2);
  }

  // Button1 of the question window `index` clicked: the notice, once it has
  // the keyboard.
  std::optional<Window> OpenNotice(Window question, std::size_t index) {
    ClickButton1(question, index);
    const auto notice = session.WaitForWindow("project1", kStepSeconds);
    EXPECT_TRUE(notice.has_value()) << "no notice";
    if (!notice || !WaitUntil([&] { return session.HasFocus(*notice); }, kStepSeconds)) {
      ADD_FAILURE() << "the notice never had the keyboard";
      return std::nullopt;
    }
    return notice;
  }

  // A click on an empty spot of the window, where the player's click gives
  // it the keyboard if the window manager did not.
  void ClickEmptySpot(Window window) {
    const x11_e2e::Geometry client = session.ClientGeometry(window);
    session.ClickAt(client.x + 8, client.y + client.height - 8);
  }

  atspi_e2e::AccessibilityBus& bus = atspi_e2e::AccessibilityBus::ForThisTest();
  x11_e2e::XSession session;
  e2e::ScratchDirectory settings_dir{"quiz-window-manager"};
  e2e::BackgroundProcess manager;
};

TEST_P(WindowManagerQuiz, KeyboardOnlyGameEndsWithAltF4) {
  // Form1 showed: the launcher's busy pointer stops.
  const std::string ended = std::string("remove: ID=") + kStartupId;
  EXPECT_TRUE(WaitUntil(
      [&] {
        const auto messages = session.StartupMessages();
        return std::find(messages.begin(), messages.end(), ended) != messages.end();
      },
      kStepSeconds))
      << "the program did not end its start-up notification";
  for (std::size_t i = 0; i < kWindows.size(); ++i) {
    SCOPED_TRACE(kWindows[i].caption);
    ASSERT_NE(WaitForQuestion(i), 0u);
    // The focus starts in the answers: Space chooses the first, Tab moves to
    // Button1, Enter presses it, and the Enter right after dismisses the notice.
    session.PressKeys({{XK_space, 0}, {XK_Tab, 0}, {XK_Return, 0}, {XK_Return, 10}});
  }
  const auto result = session.WaitForWindow("Form1", kStepSeconds);
  ASSERT_TRUE(result.has_value());
  ASSERT_TRUE(WaitUntil([&] { return session.HasFocus(*result); }, kStepSeconds)) << "the result view has no keyboard";
  session.PressKeyWith(XK_Alt_L, XK_F4);
  const auto status = session.WaitForExit(kStepSeconds);
  ASSERT_TRUE(status.has_value()) << "Alt+F4 on the result view did not end the program";
  EXPECT_EQ(*status, 0) << session.ProgramErrors();
}

TEST_P(WindowManagerQuiz, NoticeStaysOverItsWindowAndAClickBehindItHandsTheKeysBack) {
  for (std::size_t i = 0; i < kWindows.size(); ++i) {
    SCOPED_TRACE(kWindows[i].caption);
    const Window question = WaitForQuestion(i);
    ASSERT_NE(question, 0u);
    const auto notice = OpenNotice(question, i);
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(session.TransientFor(*notice), question) << "the notice is not transient for its window";
    // Placed over its window: the notice's middle lies inside the window.
    const x11_e2e::Geometry over = session.FrameGeometry(*notice);
    const x11_e2e::Geometry under = session.FrameGeometry(question);
    const int middle_x = over.x + over.width / 2;
    const int middle_y = over.y + over.height / 2;
    EXPECT_TRUE(middle_x > under.x && middle_x < under.x + under.width && middle_y > under.y &&
                middle_y < under.y + under.height)
        << "the notice at " << over.x << "," << over.y << " is not over its window at " << under.x << "," << under.y;

    // A click on an empty spot of the question window, then Return at once.
    ClickEmptySpot(question);
    session.PressKey(XK_Return);
    EXPECT_TRUE(WaitUntil([&] { return !session.FindWindow("project1"); }, kStepSeconds))
        << "Return after a click on the question window did not dismiss the notice";
    if (HasFailure()) return;
  }
}

// The window switcher (or anything else) hands the question window the
// keyboard while the notice is open, and the player types at once: the key
// comes to the program addressed to the question window, before the notice
// can have taken the keyboard back.
TEST_P(WindowManagerQuiz, AKeyTypedIntoTheQuestionWindowBehindTheNoticeDismissesIt) {
  for (std::size_t i = 0; i < kWindows.size(); ++i) {
    SCOPED_TRACE(kWindows[i].caption);
    const Window question = WaitForQuestion(i);
    ASSERT_NE(question, 0u);
    ASSERT_TRUE(OpenNotice(question, i).has_value());
    session.GiveFocus(question);
    session.PressKey(XK_Escape);
    EXPECT_TRUE(WaitUntil([&] { return !session.FindWindow("project1"); }, kStepSeconds))
        << "Escape typed into the question window did not dismiss the notice";
    if (HasFailure()) return;
  }
}

TEST_P(WindowManagerQuiz, EachWindowAtItsStoredPlaceInsideItsFrameWithTheDesktopId) {
  for (std::size_t i = 0; i < kWindows.size(); ++i) {
    SCOPED_TRACE(kWindows[i].caption);
    const Window question = WaitForQuestion(i);
    ASSERT_NE(question, 0u);
    const x11_e2e::Geometry frame = session.FrameGeometry(question);
    const x11_e2e::Geometry client = session.ClientGeometry(question);
    // The stored position is the frame's, the stored size the client area's.
    EXPECT_EQ(frame.x, kWindows[i].bounds.left);
    EXPECT_EQ(frame.y, kWindows[i].bounds.top);
    EXPECT_EQ(client.width, kWindows[i].bounds.width);
    EXPECT_EQ(client.height, kWindows[i].bounds.height);
    EXPECT_EQ(session.WmClass(question).rfind(std::string(kDesktopId) + ",", 0), 0u) << session.WmClass(question);
    ClickButton1(question, i);
    ASSERT_TRUE(session.WaitForWindow("project1", kStepSeconds).has_value());
    session.PressKey(XK_Escape);
  }
}

// The notice as its frame shows it: the whole title, and neither a button
// nor a window manager's action that minimises or maximises a fixed box the
// player is to answer.
TEST_P(WindowManagerQuiz, NoticeShowsItsWholeTitleAndCannotBeMaximised) {
  const Window question = WaitForQuestion(0);
  ASSERT_NE(question, 0u);
  const auto notice = OpenNotice(question, 0);
  ASSERT_TRUE(notice.has_value());
  const std::vector<std::string> actions = session.AtomNames(*notice, "_NET_WM_ALLOWED_ACTIONS");
  ASSERT_FALSE(actions.empty()) << GetParam().name << " set no allowed actions on the notice";
  const auto allowed = [&](const std::string& action) {
    return std::find(actions.begin(), actions.end(), action) != actions.end();
  };
  EXPECT_TRUE(allowed("_NET_WM_ACTION_CLOSE"));
  EXPECT_FALSE(allowed("_NET_WM_ACTION_MAXIMIZE_HORZ") || allowed("_NET_WM_ACTION_MAXIMIZE_VERT"))
      << "the notice can be maximised";
  EXPECT_EQ(allowed("_NET_WM_ACTION_MINIMIZE"), GetParam().minimises_every_dialog) << "minimise allowed or not";

  if (GetParam().title_font.empty()) return;
  // The title's label: the widest part of the title bar short of the whole
  // bar; the window manager cuts the title to fit it.
  const x11_e2e::Geometry frame = session.FrameGeometry(*notice);
  std::optional<x11_e2e::Geometry> label;
  for (const x11_e2e::Geometry& part : session.TitleBarParts(*notice)) {
    if (part.width < frame.width * 9 / 10 && (!label || part.width > label->width)) label = part;
  }
  ASSERT_TRUE(label.has_value()) << GetParam().name << " shows no title on the notice";
  const int title_width = session.TextWidth(GetParam().title_font, session.Title(*notice));
  ASSERT_GT(title_width, 0) << "the title font cannot be measured";
  EXPECT_GE(label->width, title_width) << "the title, " << title_width << " pixels wide, is cut to fit " << label->width
                                       << " pixels of a notice " << frame.width << " wide";
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, WindowManagerQuiz, ::testing::ValuesIn(kManagers),
                         [](const auto& info) { return info.param.name; });

// The quiz plays on under a window manager that goes against it, with the
// keyboard and the clicks a player makes to type into a window the window
// manager did not give the keyboard; the Enter right after Button1's still
// dismisses the notice, wherever the window manager sent it.
using StubbornWindowManagerQuiz = WindowManagerQuiz;

TEST_P(StubbornWindowManagerQuiz, KeyboardGamePlaysOnWithNoKeyLost) {
  const auto take_keyboard = [&](Window window) {
    if (!WaitUntil([&] { return session.HasFocus(window); }, 1)) ClickEmptySpot(window);
    return WaitUntil([&] { return session.HasFocus(window); }, kStepSeconds);
  };
  for (std::size_t i = 0; i < kWindows.size(); ++i) {
    SCOPED_TRACE(kWindows[i].caption);
    std::optional<Window> question;
    ASSERT_TRUE(WaitUntil(
        [&] { return (question = session.FindWindow(kWindows[i].caption)) && !session.FindWindow("project1"); },
        kStepSeconds))
        << "the window never showed alone\n"
        << session.ProgramErrors();
    if (!GetParam().keeps_stored_places) {
      const x11_e2e::Geometry frame = session.FrameGeometry(*question);
      EXPECT_FALSE(frame.x == kWindows[i].bounds.left && frame.y == kWindows[i].bounds.top)
          << "the window manager kept the stored place after all";
    }
    ASSERT_TRUE(take_keyboard(*question)) << "not even a click gave the window the keyboard";
    session.PressKeys({{XK_space, 0}, {XK_Tab, 0}, {XK_Return, 0}, {XK_Return, 10}});
  }
  const auto result = session.WaitForWindow("Form1", kStepSeconds);
  ASSERT_TRUE(result.has_value()) << "no result view\n" << session.ProgramErrors();
  ASSERT_TRUE(take_keyboard(*result)) << "the result view never took the keyboard";
  session.PressKeyWith(XK_Alt_L, XK_F4);
  const auto status = session.WaitForExit(kStepSeconds);
  ASSERT_TRUE(status.has_value()) << "Alt+F4 on the result view did not end the program";
  EXPECT_EQ(*status, 0) << session.ProgramErrors();
}

INSTANTIATE_TEST_SUITE_P(StubbornWindowManagers, StubbornWindowManagerQuiz, ::testing::ValuesIn(kStubbornManagers),
                         [](const auto& info) { return info.param.name; });

}  // namespace
