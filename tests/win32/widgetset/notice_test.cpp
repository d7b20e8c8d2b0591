// The modal notice on Windows: the task dialog, and the message box it falls
// back to, each dismissed every way a player can.
#include "toolkit/dialogs.h"
#include "win32_fixture.h"
#include "win32_notice.h"

namespace {

using inspection::Dismissal;
using toolkit::win32::ShowMessageBoxNotice;
using toolkit::win32::ShowTaskDialogNotice;

// Each of the two notice kinds is opened once per dismissal, eight runs in all, and each run reads
// title, static texts, buttons and icon count from the visible dialog.
TEST_F(Win32Test, BothNoticesShowTitleTextAndOnlyOkAndCloseEveryWay) {
  const struct {
    const char* kind;
    std::function<bool()> show;
  } kNotices[] = {
      {"task dialog", [] { return ShowTaskDialogNotice(nullptr, L"Pr\u00FCfung", L"ein Molek\u00FCl"); }},
      {"message box",
       [] {
         ShowMessageBoxNotice(nullptr, L"Pr\u00FCfung", L"ein Molek\u00FCl");
         return true;
       }},
  };
  const std::pair<Dismissal, const char*> kDismissals[] = {{Dismissal::OkButton, "OK button"},
                                                           {Dismissal::EscapeKey, "Escape"},
                                                           {Dismissal::EnterKey, "Enter"},
                                                           {Dismissal::CloseBox, "close box"}};
  for (const auto& notice : kNotices) {
    for (const auto& [how, dismissal] : kDismissals) {
      SCOPED_TRACE(std::string(notice.kind) + ", dismissed by " + dismissal);
      bool shown = false;
      // notice.show() blocks this thread inside the notice until the player thread has dismissed
      // it.
      const inspection::NoticeSeen seen = PlayNotice([&] { shown = notice.show(); }, how);
      EXPECT_TRUE(shown) << "the common controls of the manifest have the task dialog";
      EXPECT_EQ(seen.title, L"Pr\u00FCfung");
      EXPECT_EQ(seen.texts, std::vector<std::wstring>{L"ein Molek\u00FCl"});
      EXPECT_EQ(seen.buttons, std::vector<std::wstring>{L"OK"});
      EXPECT_EQ(seen.icons, 0);
    }
  }
}

TEST_F(Win32Test, NoticeOfTheProgramIsTitledWithTheFileNameAndShowsUtf8Text) {
  Unit1::Form1->Show();
  const inspection::NoticeSeen seen =
      PlayNotice([] { toolkit::ShowMessage("Wozu wird Coltan ben\xC3\xB6tigt?"); }, Dismissal::OkButton);
  // The title is the program file's name without its extension, the same as Application->Title in
  // the resources test.
  EXPECT_EQ(seen.title, L"win32_widgetset_tests");
  EXPECT_EQ(seen.texts, std::vector<std::wstring>{L"Wozu wird Coltan ben\u00F6tigt?"});
}

TEST_F(Win32Test, NoticeDisablesEveryVisibleWindowUntilDismissed) {
  Unit1::Form1->Show();
  Unit2::Form2->Show();
  HWND first = WindowOf(*Unit1::Form1);
  HWND second = WindowOf(*Unit2::Form2);
  bool first_enabled_meanwhile = true;
  bool second_enabled_meanwhile = true;
  // The check runs on the player thread while the notice is open; WaitUntil gives the disabling up
  // to kPatience, and the flags are set only once both windows are disabled.
  PlayNotice([] { toolkit::ShowMessage("Korrekt"); }, Dismissal::OkButton,
             [&] {
               inspection::WaitUntil([&] { return !IsWindowEnabled(first) && !IsWindowEnabled(second); },
                                     "both windows to be disabled");
               first_enabled_meanwhile = IsWindowEnabled(first);
               second_enabled_meanwhile = IsWindowEnabled(second);
             });
  EXPECT_FALSE(first_enabled_meanwhile);
  EXPECT_FALSE(second_enabled_meanwhile);
  EXPECT_TRUE(IsWindowEnabled(first));
  EXPECT_TRUE(IsWindowEnabled(second));
}

TEST_F(Win32Test, AnswerClickedUnderTheNoticeIsRefusedAndUnchecked) {
  Unit1::Form1->Show();
  HWND answer = Native(*Unit1::Form1, L"ein Fahrzeug");
  bool checked_meanwhile = true;
  PlayNotice([] { toolkit::ShowMessage("Falsch"); }, Dismissal::OkButton,
             [&] {
               // Sent from the player thread while the notice is open; the radio button must stay
               // unchecked then, and ItemIndex must still be -1 after dismissal.
               SendMessageW(answer, BM_CLICK, 0, 0);
               checked_meanwhile = inspection::IsChecked(answer);
             });
  EXPECT_FALSE(checked_meanwhile);
  EXPECT_EQ(Unit1::Form1->RadioGroup1->ItemIndex(), -1);
}

}  // namespace
