// The built greeting program on its Qt front end under a private Xvfb, played
// by real pointer clicks and a key: greeting, farewell, notice, end.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <optional>

#include "greeting_facts.h"
#include "x_session.h"

namespace {

using namespace greeting_facts;

// Clicks the middle of the button's place, offset by the window's client origin. For the place
// {60, 44, 120, 32} that is client x + 120 and client y + 60.
void ClickTheButton(x11_e2e::XSession& session, Window window, const WindowFacts& facts) {
  const x11_e2e::Geometry client = session.ClientGeometry(window);
  const Rect button = facts.button_place;
  session.ClickAt(client.x + button.left + button.width / 2, client.y + button.top + button.height / 2);
}

TEST(GreetingOnQt, PlaysFromTheGreetingThroughTheNoticeToTheEnd) {
  x11_e2e::XSession session;
  ASSERT_TRUE(session.Ready()) << "could not start Xvfb";
  session.StartProgram(GREETING_PROGRAM);

  const auto greeting = session.WaitForWindow(kGreeting.caption, 20);
  ASSERT_TRUE(greeting.has_value()) << "the greeting window never appeared\n" << session.ProgramErrors();
  ClickTheButton(session, *greeting, kGreeting);

  const auto farewell = session.WaitForWindow(kFarewell.caption, 5);
  ASSERT_TRUE(farewell.has_value()) << "the farewell window did not follow the greeting";
  // This is checked only after the farewell window appears, because NextButtonClick shows the
  // farewell window before it hides the greeting.
  EXPECT_FALSE(session.IsShown(*greeting)) << "the greeting window is still shown";
  ClickTheButton(session, *farewell, kFarewell);

  const auto notice = session.WaitForWindow(kNoticeTitle, 5);
  ASSERT_TRUE(notice.has_value()) << "no notice titled after the program file";
  // The notice must be transient for the farewell window, not for the greeting window or for no
  // window.
  EXPECT_EQ(session.TransientFor(*notice), farewell) << "the notice does not belong to the farewell window";
  // Return dismisses the notice. The program must then end with status 0 within the wait, which
  // shows the notice was the last step.
  session.PressKey(XK_Return);

  const std::optional<int> status = session.WaitForExit(5);
  ASSERT_TRUE(status.has_value()) << "the program did not end after the notice";
  EXPECT_EQ(*status, 0) << session.ProgramErrors();
}

}  // namespace
