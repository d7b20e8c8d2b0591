// Another X client destroys a window of the program (`xdotool windowclose`):
// a shown window counts as closed through its frame (Form1 ends the program,
// the second window too, as it is the only one shown); a window destroyed
// behind a notice or while hidden comes back when the quiz shows it next.
// Never a program left running without a window, never a line of X errors.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "quiz_windows.h"
#include "x_session.h"

namespace {

using quiz_windows::kWindows;

// Presses Button1 of the window with this caption, shown now.
void PressButton1(x11_e2e::XSession& session, int question) {
  const auto window = session.WaitForWindow(kWindows[question].caption, 20);
  ASSERT_TRUE(window.has_value()) << kWindows[question].caption << " is not shown";
  const x11_e2e::Geometry geometry = session.ClientGeometry(*window);
  const quiz_windows::Rect button = kWindows[question].button;
  session.ClickAt(geometry.x + button.left + button.width / 2, geometry.y + button.top + button.height / 2);
}

// Answers the question on this window (no answer chosen) and closes the notice.
void PassQuestion(x11_e2e::XSession& session, int question) {
  PressButton1(session, question);
  const auto notice = session.WaitForWindow("project1", 10);
  ASSERT_TRUE(notice.has_value()) << "no notice after Button1 of " << kWindows[question].caption;
  session.RequestClose(*notice);
}

void ExpectEndsCleanly(x11_e2e::XSession& session, const std::string& after) {
  const auto status = session.WaitForExit(10);
  ASSERT_TRUE(status.has_value()) << "the program went on after " << after;
  EXPECT_EQ(*status, 0) << session.ProgramErrors();
  EXPECT_EQ(session.ProgramErrors(), "");
}

// Passes the second and third question, then closes the result view, which
// must have come back, and with it the program.
void PlayOnToTheEnd(x11_e2e::XSession& session) {
  PassQuestion(session, 1);
  PassQuestion(session, 2);
  const auto result = session.WaitForWindow("Form1", 10);
  ASSERT_TRUE(result.has_value()) << "the result view did not come back";
  session.RequestClose(*result);
  ExpectEndsCleanly(session, "the result view was closed");
}

struct Destruction {
  std::string name;
  std::function<void(x11_e2e::XSession&)> play;
  friend void PrintTo(const Destruction& given, std::ostream* out) { *out << given.name; }
};

class DestroyedFromOutside : public ::testing::TestWithParam<Destruction> {};

TEST_P(DestroyedFromOutside, EndsOrGoesOnAsClosingWould) {
  x11_e2e::XSession session;
  ASSERT_TRUE(session.Ready()) << "could not start Xvfb";
  session.StartProgram(QUIZ_PROGRAM);
  ASSERT_TRUE(session.WaitForWindow("Form1", 20).has_value()) << "Form1 never appeared\n" << session.ProgramErrors();
  GetParam().play(session);
}

INSTANTIATE_TEST_SUITE_P(Windows, DestroyedFromOutside,
                         ::testing::Values(Destruction{"Form1DuringTheFirstQuestion",
                                                       [](x11_e2e::XSession& session) {
                                                         ASSERT_TRUE(
                                                             session.DestroyWindow(*session.FindWindow("Form1")));
                                                         ExpectEndsCleanly(session, "Form1 was destroyed");
                                                       }},
                                           Destruction{"Form2DuringTheSecondQuestion",
                                                       [](x11_e2e::XSession& session) {
                                                         PassQuestion(session, 0);
                                                         const auto form2 = session.WaitForWindow("Form2", 10);
                                                         ASSERT_TRUE(form2.has_value());
                                                         ASSERT_TRUE(session.DestroyWindow(*form2));
                                                         ExpectEndsCleanly(session, "Form2 was destroyed");
                                                       }},
                                           Destruction{"Form1BehindTheNotice",
                                                       [](x11_e2e::XSession& session) {
                                                         const Window form1 = *session.FindWindow("Form1");
                                                         PressButton1(session, 0);
                                                         const auto notice = session.WaitForWindow("project1", 10);
                                                         ASSERT_TRUE(notice.has_value());
                                                         ASSERT_TRUE(session.DestroyWindow(form1));
                                                         // The notice waits for the player, as a close request
                                                         // behind it would; then the quiz goes on.
                                                         EXPECT_TRUE(session.WaitForWindow("project1", 0.5).has_value())
                                                             << "the notice went";
                                                         session.RequestClose(*notice);
                                                         ASSERT_TRUE(session.WaitForWindow("Form2", 10).has_value())
                                                             << "Form2 did not follow";
                                                         PlayOnToTheEnd(session);
                                                       }},
                                           Destruction{"Form1WhileHidden",
                                                       [](x11_e2e::XSession& session) {
                                                         PassQuestion(session, 0);
                                                         ASSERT_TRUE(session.WaitForWindow("Form2", 10).has_value());
                                                         const auto hidden_form1 = session.FindAnyWindow("Form1");
                                                         ASSERT_TRUE(hidden_form1.has_value());
                                                         ASSERT_TRUE(session.DestroyWindow(*hidden_form1));
                                                         PlayOnToTheEnd(session);
                                                       }}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
