// The peer contract: every change of a core property reaches the control's
// native peer as exactly the one call that names it, and setting a value the
// control already has sends nothing. Every widget set relies on this, so it
// is checked here, on the in-memory widget set's recording peers.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/extctrls.h"
#include "toolkit/stdctrls.h"
#include "window_in_code.h"

namespace {

using toolkit::TChildControlResizeStyle;
using toolkit::TControlChildrenLayout;

struct Controls {
  toolkit::TForm& form;
  toolkit::TButton& button;
  toolkit::TLabel& label;
  toolkit::TRadioGroup& group;
};

struct PeerCallCase {
  const char* name;
  std::function<void(Controls&)> change;
  std::vector<std::string> calls;
};

void PrintTo(const PeerCallCase& c, std::ostream* out) { *out << c.name; }

toolkit::TControlChildSizing OneAnswerPerLine(const toolkit::TRadioGroup& group) {
  toolkit::TControlChildSizing sizing = group.ChildSizing();
  sizing.Layout = TControlChildrenLayout::cclLeftToRightThenTopToBottom;
  sizing.ControlsPerLine = 1;
  sizing.EnlargeVertical = TChildControlResizeStyle::crsHomogenousChildResize;
  return sizing;
}

const PeerCallCase kCases[] = {
    {"ButtonCaption", [](Controls& c) { c.button.SetCaption("Weiter"); }, {"Button1.CaptionChanged"}},
    {"ButtonBounds",
     [](Controls& c) {
       c.button.SetBounds({10, 20, 90, 30});
     },
     {"Button1.BoundsChanged"}},
    {"ButtonLeft", [](Controls& c) { c.button.SetLeft(44); }, {"Button1.BoundsChanged"}},
    {"ButtonTop", [](Controls& c) { c.button.SetTop(44); }, {"Button1.BoundsChanged"}},
    {"ButtonWidth", [](Controls& c) { c.button.SetWidth(44); }, {"Button1.BoundsChanged"}},
    {"ButtonHeight", [](Controls& c) { c.button.SetHeight(44); }, {"Button1.BoundsChanged"}},
    {"ButtonClientSize",
     [](Controls& c) {
       c.button.SetClientSize({80, 20});
     },
     {"Button1.BoundsChanged"}},
    {"ButtonVisible", [](Controls& c) { c.button.SetVisible(false); }, {"Button1.VisibleChanged"}},
    {"ButtonEnabled", [](Controls& c) { c.button.SetEnabled(false); }, {"Button1.EnabledChanged"}},
    {"ButtonTabOrder", [](Controls& c) { c.button.SetTabOrder(3); }, {"Button1.TabOrderChanged"}},
    // Nothing on screen shows it.
    {"ButtonParentColor", [](Controls& c) { c.button.SetParentColor(false); }, {}},
    {"LabelCaptionWithoutAutoSize",
     [](Controls& c) {
       c.label.SetAutoSize(false);
       c.label.SetCaption("Richtig");
     },
     {"Label1.CaptionChanged"}},
    // Two things changed: the text, and the size that follows it.
    {"LabelCaptionWithAutoSize",
     [](Controls& c) { c.label.SetCaption("Richtig"); },
     {"Label1.CaptionChanged", "Label1.BoundsChanged"}},
    {"LabelAutoSize", [](Controls& c) { c.label.SetAutoSize(false); }, {}},
    {"LabelVisible", [](Controls& c) { c.label.SetVisible(false); }, {"Label1.VisibleChanged"}},
    {"FormCaption", [](Controls& c) { c.form.SetCaption("Frage"); }, {"Form1.CaptionChanged"}},
    // A window's bounds are its client area: one change, one call.
    {"FormClientSize",
     [](Controls& c) {
       c.form.SetClientSize({500, 300});
     },
     {"Form1.BoundsChanged"}},
    {"FormClientWidth", [](Controls& c) { c.form.SetClientWidth(500); }, {"Form1.BoundsChanged"}},
    {"FormBounds",
     [](Controls& c) {
       c.form.SetBounds({30, 40, 500, 300});
     },
     {"Form1.BoundsChanged"}},
    {"FormPosition", [](Controls& c) { c.form.SetLeft(30); }, {"Form1.BoundsChanged"}},
    {"FormEnabled", [](Controls& c) { c.form.SetEnabled(false); }, {"Form1.EnabledChanged"}},
    {"FormHidden", [](Controls& c) { c.form.Hide(); }, {"Form1.VisibleChanged"}},
    {"GroupCaption", [](Controls& c) { c.group.SetCaption("Frage"); }, {"RadioGroup1.CaptionChanged"}},
    {"GroupItems",
     [](Controls& c) {
       c.group.SetItems({"ja", "nein", "vielleicht"});
     },
     {"RadioGroup1.ItemsChanged"}},
    {"GroupItemIndex", [](Controls& c) { c.group.SetItemIndex(1); }, {"RadioGroup1.ItemIndexChanged"}},
    {"GroupItemIndexOutsideTheList", [](Controls& c) { c.group.SetItemIndex(7); }, {}},
    {"GroupAutoFill", [](Controls& c) { c.group.SetAutoFill(true); }, {"RadioGroup1.LayoutChanged"}},
    {"GroupChildSizing",
     [](Controls& c) { c.group.SetChildSizing(OneAnswerPerLine(c.group)); },
     {"RadioGroup1.LayoutChanged"}},
    // The answers sit in the client area: its peer places them anew with the frame.
    {"GroupBounds",
     [](Controls& c) {
       c.group.SetBounds({8, 8, 200, 120});
     },
     {"RadioGroup1.BoundsChanged"}},
    {"GroupClientSize",
     [](Controls& c) {
       c.group.SetClientSize({190, 100});
     },
     {"RadioGroup1.BoundsChanged"}},
    {"GroupEnabled", [](Controls& c) { c.group.SetEnabled(false); }, {"RadioGroup1.EnabledChanged"}},
    {"GroupTabOrder", [](Controls& c) { c.group.SetTabOrder(0); }, {"RadioGroup1.TabOrderChanged"}},
};

// A shown main window holding a button, a label and a radio group, each
// with its peer.
class PeerCalls : public WindowInCode {
 protected:
  void SetUp() override {
    WindowInCode::SetUp();
    form->SetName("Form1");
    form->SetBounds({100, 100, 400, 250});
    button_ = &Named<toolkit::TButton>("Button1");
    label_ = &Named<toolkit::TLabel>("Label1");
    group_ = &Named<toolkit::TRadioGroup>("RadioGroup1");
    group_->SetItems({"ja", "nein"});
    form->Show();
  }

  template <class T>
  T& Named(const char* name) {
    T& control = AddControl<T>();
    control.SetName(name);
    return control;
  }

  Controls Targets() { return {*form, *button_, *label_, *group_}; }

  toolkit::TButton* button_ = nullptr;
  toolkit::TLabel* label_ = nullptr;
  toolkit::TRadioGroup* group_ = nullptr;
};

class EachSetter : public PeerCalls, public ::testing::WithParamInterface<PeerCallCase> {};

TEST_P(EachSetter, SendsTheOneCallThatNamesTheChangeAndNothingForTheSameValue) {
  Controls c = Targets();
  player->RecordPeerCalls();
  GetParam().change(c);
  EXPECT_EQ(player->PeerCalls(), GetParam().calls);

  player->RecordPeerCalls();
  GetParam().change(c);
  EXPECT_EQ(player->PeerCalls(), std::vector<std::string>{}) << "setting the same value again";
}

INSTANTIATE_TEST_SUITE_P(Table, EachSetter, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Show is not a setter: it shows a hidden window and raises it, and it raises
// a shown one again.
TEST_F(PeerCalls, ShowingAWindowShowsAndRaisesIt) {
  form->Hide();
  player->RecordPeerCalls();
  form->Show();
  EXPECT_EQ(player->PeerCalls(), (std::vector<std::string>{"Form1.VisibleChanged", "Form1.BringToFront"}));
  player->RecordPeerCalls();
  form->Show();
  EXPECT_EQ(player->PeerCalls(), std::vector<std::string>{"Form1.BringToFront"});
}

// Each call carries the value the property has now, not the one before: a
// peer updates its native widget from what it is told.
TEST_F(PeerCalls, EachCallCarriesTheNewValue) {
  player->RecordPeerCalls();
  button_->SetCaption("Weiter");
  button_->SetBounds({10, 20, 90, 30});
  button_->SetEnabled(false);
  button_->SetTabOrder(3);
  label_->SetCaption("Richtig");
  group_->SetItemIndex(1);
  group_->SetItems({"ja", "nein", "vielleicht"});
  group_->SetItems({"ja"});
  form->SetClientSize({500, 300});
  form->Hide();
  EXPECT_EQ(player->PeerCallValues(), (std::vector<std::string>{
                                          "Button1.CaptionChanged 'Weiter'",
                                          "Button1.BoundsChanged 10,20 90x30",
                                          "Button1.EnabledChanged false",
                                          "Button1.TabOrderChanged 3",
                                          "Label1.CaptionChanged 'Richtig'",
                                          "Label1.BoundsChanged 0,0 49x15",
                                          "RadioGroup1.ItemIndexChanged 1",
                                          // The chosen answer is still in the list.
                                          "RadioGroup1.ItemsChanged 'ja' 'nein' 'vielleicht' chosen 1",
                                          // It is not any more.
                                          "RadioGroup1.ItemsChanged 'ja' chosen -1",
                                          "Form1.BoundsChanged 100,100 500x300",
                                          "Form1.VisibleChanged false",
                                      }));
}

// A refused choice tells the peer the answer that is still chosen.
TEST_F(PeerCalls, RefusedChoiceSendsTheAnswerStillChosen) {
  group_->SetItemIndex(0);
  group_->SetEnabled(false);
  player->RecordPeerCalls();
  group_->ChooseItem(1);
  EXPECT_EQ(player->PeerCallValues(), std::vector<std::string>{"RadioGroup1.ItemIndexChanged 0"});
}

// A radio group whose CreatePeer hands out the wrong kind of peer: a change
// only a radio group's peer understands must be refused, not sent blindly.
class GroupWithAPlainPeer : public toolkit::TRadioGroup {
 protected:
  std::unique_ptr<toolkit::ControlPeer> CreatePeer(toolkit::WidgetSet&, toolkit::ControlPeer*) override {
    return std::make_unique<toolkit::ControlPeer>();
  }
};

TEST_F(PeerCalls, ChangeForAPeerOfAnotherKindIsAnError) {
  GroupWithAPlainPeer& group = AddControl<GroupWithAPlainPeer>();
  ASSERT_NE(group.Peer(), nullptr);
  EXPECT_THROW(group.SetItems({"ja"}), std::logic_error);
  group.SetCaption("still a control");
  EXPECT_EQ(group.Caption(), "still a control");
}

// A refused choice may have moved the native radio button already: the peer
// is told to show the true state again.
TEST_F(PeerCalls, RefusedChoiceRestoresTheChosenAnswerOnScreen) {
  group_->SetEnabled(false);
  player->RecordPeerCalls();
  group_->ChooseItem(1);
  EXPECT_EQ(group_->ItemIndex(), -1);
  EXPECT_EQ(player->PeerCalls(), std::vector<std::string>{"RadioGroup1.ItemIndexChanged"});
}

}  // namespace
