// The core decides whether player input may reach a control: a widget set
// hands over every click, choice and close request it gets, and the core
// turns away those aimed at a hidden or disabled window, a hidden or disabled
// control or a control inside a disabled group, or anything while the modal
// notice is open (the rule written at TControl::AcceptsInput).
#include <gtest/gtest.h>

#include <string>

#include "toolkit/dialogs.h"
#include "toolkit/extctrls.h"
#include "toolkit/stdctrls.h"
#include "window_in_code.h"

namespace {

using toolkit::Application;

// Each input has a target (Target), a way in (Deliver) and a visible effect (Taken).
enum class Input { Click, ChooseItem, CloseRequested };
// The condition set up before the input arrives; Ready changes nothing after SetUp.
enum class State {
  Ready,
  HiddenWindow,
  DisabledWindow,
  HiddenControl,
  DisabledControl,
  DisabledGroup,
  NoticeOpen,
};

struct InputCase {
  const char* name;
  Input input;
  State state;
  // Whether the input should have had its effect.
  bool taken;
};

// gtest prints a failing case by its name rather than by its bytes.
void PrintTo(const InputCase& c, std::ostream* out) { *out << c.name; }

// Close requests have no control or group rows, because their target is the window itself, so
// those states would only repeat the window rows.
const InputCase kCases[] = {
    {"ClickReachesAReadyButton", Input::Click, State::Ready, true},
    {"ClickOnAHiddenWindow", Input::Click, State::HiddenWindow, false},
    {"ClickOnAHiddenButton", Input::Click, State::HiddenControl, false},
    {"ClickOnADisabledButton", Input::Click, State::DisabledControl, false},
    {"ClickWhileTheNoticeIsOpen", Input::Click, State::NoticeOpen, false},
    {"ClickOnADisabledWindow", Input::Click, State::DisabledWindow, false},
    {"ClickInsideADisabledGroup", Input::Click, State::DisabledGroup, false},
    {"ChoiceReachesAReadyGroup", Input::ChooseItem, State::Ready, true},
    {"ChoiceOnAHiddenWindow", Input::ChooseItem, State::HiddenWindow, false},
    {"ChoiceInAHiddenGroup", Input::ChooseItem, State::HiddenControl, false},
    {"ChoiceInADisabledGroup", Input::ChooseItem, State::DisabledControl, false},
    {"ChoiceWhileTheNoticeIsOpen", Input::ChooseItem, State::NoticeOpen, false},
    {"ChoiceOnADisabledWindow", Input::ChooseItem, State::DisabledWindow, false},
    {"ChoiceInsideADisabledGroup", Input::ChooseItem, State::DisabledGroup, false},
    {"CloseRequestReachesAShownWindow", Input::CloseRequested, State::Ready, true},
    {"CloseRequestOfAHiddenWindow", Input::CloseRequested, State::HiddenWindow, false},
    {"CloseRequestWhileTheNoticeIsOpen", Input::CloseRequested, State::NoticeOpen, false},
    {"CloseRequestOfADisabledWindow", Input::CloseRequested, State::DisabledWindow, false},
};

// The main window holds a button and a radio group.
class InputRules : public WindowInCode, public ::testing::WithParamInterface<InputCase> {
 protected:
  // The window is shown last, so at the start everything is visible and enabled, and each state
  // changes exactly one thing.
  void SetUp() override {
    WindowInCode::SetUp();
    button_ = &AddControl<toolkit::TButton>();
    // The handler only counts; Taken asks for exactly one run.
    button_->OnClick = [this](toolkit::TObject*) { ++clicks_; };
    group_ = &AddControl<toolkit::TRadioGroup>();
    // Two items, so that index 1, which Deliver chooses, is in range.
    group_->SetItems({"first", "second"});
    form->Show();
  }

  toolkit::TControl& Target(Input input) {
    switch (input) {
      case Input::Click:
        return *button_;
      case Input::ChooseItem:
        return *group_;
      case Input::CloseRequested:
        return *form;
    }
    return *form;
  }

  // Each input goes through the core's own entry point, so the core applies its rule before any
  // effect.
  void Deliver(Input input) {
    switch (input) {
      case Input::Click:
        button_->Click();
        break;
      case Input::ChooseItem:
        group_->ChooseItem(1);
        break;
      case Input::CloseRequested:
        form->CloseRequested();
        break;
    }
  }

  // The result is judged by its effect: one handler run, item 1 selected, or the application
  // ended.
  bool Taken(Input input) const {
    switch (input) {
      case Input::Click:
        return clicks_ == 1;
      case Input::ChooseItem:
        return group_->ItemIndex() == 1;
      // Closing the main window ends the program.
      case Input::CloseRequested:
        return Application->Terminated();
    }
    return false;
  }

  toolkit::TButton* button_ = nullptr;
  toolkit::TRadioGroup* group_ = nullptr;
  int clicks_ = 0;
};

TEST_P(InputRules, CoreDecidesWhetherInputIsTaken) {
  const InputCase& c = GetParam();
  switch (c.state) {
    case State::Ready:
      break;
    case State::HiddenWindow:
      form->Hide();
      break;
    case State::DisabledWindow:
      form->SetEnabled(false);
      break;
    case State::HiddenControl:
      Target(c.input).SetVisible(false);
      break;
    case State::DisabledControl:
      Target(c.input).SetEnabled(false);
      break;
    // The target moves into a new group, and only that group is disabled, so the target's own
    // Enabled stays true and only the group can turn the input away.
    case State::DisabledGroup: {
      auto& outer = AddControl<toolkit::TRadioGroup>();
      Target(c.input).SetParent(&outer);
      outer.SetEnabled(false);
      break;
    }
    case State::NoticeOpen:
      // The input is delivered from inside the notice callback, so it arrives while the notice is
      // open. The handler and the queued dismissal are set before ShowMessage opens the notice.
      player->OnNotice = [&](const toolkit::headless::Notice&) { Deliver(c.input); };
      player->Dismiss();
      toolkit::ShowMessage("Korrekt");
      break;
  }
  // For NoticeOpen the input was already delivered; delivering it again would come after the
  // notice has closed.
  if (c.state != State::NoticeOpen) Deliver(c.input);

  EXPECT_EQ(Taken(c.input), c.taken);
}

// Test names come from the case names, which gtest requires to hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, InputRules, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
