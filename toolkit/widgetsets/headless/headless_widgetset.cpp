/*
 * The in-memory widget set's behaviour: a queue of scripted player actions played by RunLoop or by
 * an open notice, a journal of what a player would see, and peers that log the calls the core
 * makes on them. Choose, Click and CloseWindow queue closures that look up their target by window
 * and control name only when played, journal the step, then hand the input to the core.
 * ShowMessage drains the same queue as RunLoop until a dismissal, so actions queued after a notice
 * run while it is open. Peer calls are logged only after RecordPeerCalls.
 */
#include "headless_widgetset.h"

#include <algorithm>

#include "toolkit/platform/running_program.h"
#include "toolkit/extctrls.h"
#include "toolkit/forms.h"
#include "toolkit/stdctrls.h"
#include "toolkit/platform/utf8.h"

namespace toolkit::headless {

namespace {

// Quotes a caption or item, so "Weiter" becomes "'Weiter'".
std::string Text(const std::string& text) { return "'" + text + "'"; }

std::string Number(int number) { return std::to_string(number); }

std::string Rect(const TRect& r) {
  // Left 10, top 20, width 90, height 30 gives "10,20 90x30".
  return Number(r.left) + "," + Number(r.top) + " " + Number(r.width) + "x" + Number(r.height);
}

std::string Truth(bool value) { return value ? "true" : "false"; }

// Nothing to mirror, the core holds every value; each peer only records the
// calls it hears, with the values they carry, for tests of what the core
// tells the peers.
template <class PeerKind>
class RecordingPeer : public PeerKind {
 public:
  // The peer keeps references, so the widget set and the control must outlive it.
  RecordingPeer(HeadlessWidgetSet& widget_set, const TControl& control) : widget_set_(widget_set), control_(control) {}
  void SetBounds(const TRect& bounds) override { Heard("BoundsChanged", Rect(bounds)); }
  void SetCaption(const std::string& caption) override { Heard("CaptionChanged", Text(caption)); }
  void SetVisible(bool visible) override { Heard("VisibleChanged", Truth(visible)); }
  void SetEnabled(bool enabled) override { Heard("EnabledChanged", Truth(enabled)); }
  void SetTabOrder(int tab_order) override { Heard("TabOrderChanged", Number(tab_order)); }

 protected:
  // The line starts with the control's Name, as in "OkButton.CaptionChanged"; calls without a
  // value pass none.
  void Heard(const char* call, std::string value = {}) {
    widget_set_.RecordPeerCall(control_.Name() + "." + call, std::move(value));
  }

  HeadlessWidgetSet& widget_set_;
  const TControl& control_;
};

class HeadlessFormPeer : public RecordingPeer<FormPeer> {
 public:
  HeadlessFormPeer(HeadlessWidgetSet& widget_set, TForm& form) : RecordingPeer(widget_set, form) {}
  // The peer call is logged only while recording, but show or hide always goes into the journal.
  void SetVisible(bool visible) override {
    RecordingPeer::SetVisible(visible);
    widget_set_.Record((visible ? "show " : "hide ") + control_.Name());
  }
  void BringToFront() override { Heard("BringToFront"); }
};

class HeadlessRadioGroupPeer : public RecordingPeer<RadioGroupPeer> {
 public:
  using RecordingPeer::RecordingPeer;
  void SetItems(const std::vector<std::string>& items, int item_index) override {
    std::string value;
    // Items "ja" and "nein" with index -1 give "'ja' 'nein' chosen -1".
    for (const std::string& item : items) value += Text(item) + " ";
    Heard("ItemsChanged", value + "chosen " + Number(item_index));
  }
  void LayoutChanged() override { Heard("LayoutChanged"); }
  void SetItemIndex(int item_index) override { Heard("ItemIndexChanged", Number(item_index)); }
};

int Characters(std::string_view text) {
  int count = 0;
  // Steps by each decoded sequence's byte length, so a multi-byte character such as "é" counts
  // once.
  for (std::size_t at = 0; at < text.size(); at += DecodeUtf8(text, at).length) ++count;
  return count;
}

std::string DismissalName(Dismissal how) {
  switch (how) {
    case Dismissal::Ok:
      return "ok";
    case Dismissal::Escape:
      return "escape";
    case Dismissal::CloseBox:
      return "close box";
  }
  // Reached only for a value outside the three enumerators.
  return "ok";
}

}  // namespace

HeadlessWidgetSet::HeadlessWidgetSet() : executable_path_(RunningProgramPath()) {}

HeadlessWidgetSet& HeadlessWidgetSet::Append(Action action) {
  script_.push_back(std::move(action));
  return *this;
}

HeadlessWidgetSet& HeadlessWidgetSet::Choose(const std::string& form, int index, const std::string& group) {
  const std::string what = "choose " + form + "." + group + " " + std::to_string(index);
  // The lookup runs when the action is played, not when it is queued, so earlier actions may
  // create the window it names; a bad name throws std::invalid_argument then.
  return Append({what, false, [this, form, group, index, what] {
                   auto& target = Find<TRadioGroup>(form, group);
                   Record(what);
                   target.ChooseItem(index);
                 }});
}

HeadlessWidgetSet& HeadlessWidgetSet::Click(const std::string& form, const std::string& button) {
  const std::string what = "click " + form + "." + button;
  return Append({what, false, [this, form, button, what] {
                   auto& target = Find<TButton>(form, button);
                   Record(what);
                   target.Click();
                 }});
}

HeadlessWidgetSet& HeadlessWidgetSet::CloseWindow(const std::string& form) {
  const std::string what = "close " + form;
  return Append({what, false, [this, form, what] {
                   // Passing the form's name as the control makes FindControl return the window
                   // itself.
                   auto& target = Find<TForm>(form, form);
                   Record(what);
                   target.CloseRequested();
                 }});
}

HeadlessWidgetSet& HeadlessWidgetSet::Dismiss(Dismissal how) {
  // Has no perform: ShowMessage consumes it to close a notice, and Play only journals it as
  // ignored.
  return Append({"dismiss " + DismissalName(how), true, {}});
}

HeadlessWidgetSet& HeadlessWidgetSet::Then(std::function<void()> step) {
  return Append({"check", false, std::move(step)});
}

TControl& HeadlessWidgetSet::FindControl(const std::string& form, const std::string& control) const {
  const auto& forms = Application->Forms();
  // The first form whose Name matches is taken.
  const auto window = std::find_if(forms.begin(), forms.end(), [&form](const TForm* f) { return f->Name() == form; });
  if (window == forms.end())
    throw std::invalid_argument("the script names a window '" + form + "' that does not exist");
  if (control == form) return **window;
  auto* target = dynamic_cast<TControl*>((*window)->FindComponent(control));
  if (target == nullptr) {
    throw std::invalid_argument("the script names a control '" + form + "." + control + "' that does not exist");
  }
  return *target;
}

void HeadlessWidgetSet::Play(const Action& action) {
  // A dismissal that RunLoop reaches has no notice to close, so it is journaled and dropped.
  if (action.dismisses) {
    Record("ignored: " + action.description + " with no notice open");
    return;
  }
  action.perform();
}

void HeadlessWidgetSet::RunLoop() {
  // Quit only stops after the current action; clearing quit_ afterwards lets a later RunLoop play
  // the rest of the script.
  while (!quit_ && !script_.empty()) {
    Action action = std::move(script_.front());
    script_.pop_front();
    Play(action);
  }
  quit_ = false;
}

void HeadlessWidgetSet::ShowMessage(const TForm* owner, std::string_view title, std::string_view text) {
  Notice notice{std::string(title), std::string(text), owner != nullptr ? owner->Name() : std::string()};
  notices_.push_back(notice);
  Record("notice " + notice.text);
  // Set before OnNotice and before any queued action runs, so a Then check inside the notice sees
  // NoticeOpen true.
  notice_open_ = true;
  if (OnNotice) OnNotice(notice);
  while (!script_.empty()) {
    Action action = std::move(script_.front());
    script_.pop_front();
    if (action.dismisses) {
      notice_open_ = false;
      Record(action.description);
      return;
    }
    // A real notice blocks the windows natively; here the input reaches the
    // core, which must refuse it itself.
    action.perform();
  }
  // With the script exhausted the notice counts as closed before the exception leaves.
  notice_open_ = false;
  throw NoInputLeft("the notice \"" + notice.text + "\" is open and the script has no action left to dismiss it");
}

TSize HeadlessWidgetSet::MeasureText(std::string_view text) const {
  // "abc" measures 21 by 15: three characters at 7 each, one line.
  return {Characters(text) * kCharWidth, kLineHeight};
}

void HeadlessWidgetSet::ReportFatalError(std::string_view title, std::string_view message) {
  Record("fatal error " + std::string(title) + ": " + std::string(message));
}

std::unique_ptr<FormPeer> HeadlessWidgetSet::CreateFormPeer(TForm& form) {
  return std::make_unique<HeadlessFormPeer>(*this, form);
}

std::unique_ptr<ButtonPeer> HeadlessWidgetSet::CreateButtonPeer(TButton& button, ControlPeer& /*parent*/) {
  return std::make_unique<RecordingPeer<ButtonPeer>>(*this, button);
}

std::unique_ptr<LabelPeer> HeadlessWidgetSet::CreateLabelPeer(TLabel& label, ControlPeer& /*parent*/) {
  return std::make_unique<RecordingPeer<LabelPeer>>(*this, label);
}

std::unique_ptr<RadioGroupPeer> HeadlessWidgetSet::CreateRadioGroupPeer(TRadioGroup& group, ControlPeer& /*parent*/) {
  return std::make_unique<HeadlessRadioGroupPeer>(*this, group);
}

void HeadlessWidgetSet::RecordPeerCalls() {
  // Starting again discards everything logged by an earlier recording.
  peer_calls_.clear();
  peer_call_values_.clear();
  recording_peer_calls_ = true;
}

void HeadlessWidgetSet::RecordPeerCall(std::string call, std::string value) {
  if (!recording_peer_calls_) return;
  // A call without a value appears in both lists as its bare name.
  peer_call_values_.push_back(value.empty() ? call : call + " " + value);
  peer_calls_.push_back(std::move(call));
}

}  // namespace toolkit::headless
