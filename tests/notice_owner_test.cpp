// A notice belongs to the window whose button opened it: the widget set is
// told that window, so that a desktop keeps the notice over it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quiz_fixture.h"
#include "toolkit/dialogs.h"
#include "toolkit/stdctrls.h"
#include "window_in_code.h"

namespace {

std::vector<std::string> Owners(const toolkit::headless::HeadlessWidgetSet& player) {
  std::vector<std::string> owners;
  for (const auto& notice : player.Notices()) owners.push_back(notice.owner);
  return owners;
}

TEST_F(QuizTest, EachNoticeBelongsToTheQuestionWindowThatOpenedIt) {
  Answer("Form1", 0);
  Answer("Form2", -1);
  Answer("Form3", 1);
  Play();
  EXPECT_EQ(Owners(*player), (std::vector<std::string>{"Form1", "Form2", "Form3"}));
}

// Two windows show at once; the notice goes with the one whose button was
// pressed, or, opened by the program outside any handler, with the main window.
class NoticeBesideAnotherWindow : public WindowInCode {
 protected:
  void SetUp() override {
    WindowInCode::SetUp();
    form->SetName("Main");
    toolkit::Application->CreateForm(second);
    second->SetName("Second");
    for (toolkit::TForm* window : {form, second}) {
      auto& button = window->InsertComponent(std::make_unique<toolkit::TButton>());
      button.SetName("Button1");
      button.SetParent(window);
      button.OnClick = [](toolkit::TObject*) { toolkit::ShowMessage("Hallo"); };
    }
  }

  toolkit::TForm* second = nullptr;
};

TEST_F(NoticeBesideAnotherWindow, GoesWithTheWindowWhoseButtonWasPressed) {
  form->Show();
  second->Show();
  player->Click("Main", "Button1").Dismiss().Click("Second", "Button1").Dismiss();
  toolkit::Application->Widgets().RunLoop();
  EXPECT_EQ(Owners(*player), (std::vector<std::string>{"Main", "Second"}));
}

TEST_F(NoticeBesideAnotherWindow, OpenedOutsideAHandlerGoesWithTheMainWindowOrWithTheOneThatShows) {
  player->Dismiss().Dismiss().Dismiss();
  toolkit::ShowMessage("no window shows");
  second->Show();
  toolkit::ShowMessage("only the second shows");
  form->Show();
  toolkit::ShowMessage("both show");
  EXPECT_EQ(Owners(*player), (std::vector<std::string>{"", "Second", "Main"}));
}

}  // namespace
