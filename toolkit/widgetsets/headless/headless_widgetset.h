// The in-memory widget set: no display, nothing drawn. It keeps a journal of
// what a player would see and plays a script of player actions, so that tests
// can drive the whole program and check every step.
#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/platform/widgetset.h"

namespace toolkit {
class TControl;
}

namespace toolkit::headless {

enum class Dismissal { Ok, Escape, CloseBox };

// A notice was opened while the script had no action left to dismiss it.
class NoInputLeft : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Notice {
  std::string title;
  std::string text;
  std::string owner;  // the Name of the window it belongs to; empty for none
};

class HeadlessWidgetSet : public WidgetSet {
 public:
  // Every character of a text is this wide, every line this high.
  static constexpr int kCharWidth = 7;
  static constexpr int kLineHeight = 15;

  HeadlessWidgetSet();

  // The script: each call appends one player action, played in order by the
  // event loop (and by an open notice, which only a dismissal closes). Like a
  // real widget set, it hands every input to the core, which decides whether
  // the control may take it; naming a window or control that does not exist
  // is a mistake in the test (std::invalid_argument).
  HeadlessWidgetSet& Choose(const std::string& form, int index, const std::string& group);
  HeadlessWidgetSet& Click(const std::string& form, const std::string& button);
  HeadlessWidgetSet& CloseWindow(const std::string& form);
  HeadlessWidgetSet& Dismiss(Dismissal how = Dismissal::Ok);
  // Runs a check at this point of the script.
  HeadlessWidgetSet& Then(std::function<void()> step);
  bool ScriptDone() const { return script_.empty(); }

  // What happened, one line per event: "show SecondWindow", "hide MainWindow",
  // "click MainWindow.OkButton", "notice Done", "dismiss ok", "ignored: ...".
  const std::vector<std::string>& Journal() const { return journal_; }
  const std::vector<Notice>& Notices() const { return notices_; }
  bool NoticeOpen() const { return notice_open_; }
  // Called when a notice opens, before it waits for its dismissal.
  std::function<void(const Notice&)> OnNotice;

  // The calls the core makes on the peers from now on, one line each, named
  // for the change: "OkButton.CaptionChanged", "Answers.ItemsChanged" (the
  // journal keeps what a player sees, this what the core told the native
  // side). PeerCallValues has the same lines with the value each call
  // carried: "OkButton.CaptionChanged 'Weiter'", "MainWindow.VisibleChanged
  // true", "OkButton.BoundsChanged 10,20 90x30", "Answers.ItemsChanged 'ja'
  // 'nein' chosen -1".
  void RecordPeerCalls();
  const std::vector<std::string>& PeerCalls() const { return peer_calls_; }
  const std::vector<std::string>& PeerCallValues() const { return peer_call_values_; }
  void RecordPeerCall(std::string call, std::string value);

  void SetExecutablePath(std::string path) { executable_path_ = std::move(path); }
  void Record(std::string line) { journal_.push_back(std::move(line)); }

  std::string ExecutablePath() const override { return executable_path_; }
  std::unique_ptr<FormPeer> CreateFormPeer(TForm& form) override;
  std::unique_ptr<ButtonPeer> CreateButtonPeer(TButton& button, ControlPeer& parent) override;
  std::unique_ptr<LabelPeer> CreateLabelPeer(TLabel& label, ControlPeer& parent) override;
  std::unique_ptr<RadioGroupPeer> CreateRadioGroupPeer(TRadioGroup& group, ControlPeer& parent) override;
  // Plays the script until Quit() or until the script runs out.
  void RunLoop() override;
  void Quit() override { quit_ = true; }
  void ShowMessage(const TForm* owner, std::string_view title, std::string_view text) override;
  TSize MeasureText(std::string_view text) const override;
  void ReportFatalError(std::string_view title, std::string_view message) override;

 private:
  struct Action {
    std::string description;
    bool dismisses = false;
    std::function<void()> perform;
  };

  HeadlessWidgetSet& Append(Action action);
  void Play(const Action& action);
  // The control the player aims at, whatever its state (`control` == `form`
  // for the window itself).
  TControl& FindControl(const std::string& form, const std::string& control) const;
  template <class T>
  T& Find(const std::string& form, const std::string& control) const {
    auto* target = dynamic_cast<T*>(&FindControl(form, control));
    if (target == nullptr) throw std::invalid_argument("'" + form + "." + control + "' is not a " + T::kClassName);
    return *target;
  }

  std::deque<Action> script_;
  std::vector<std::string> journal_;
  std::vector<Notice> notices_;
  std::vector<std::string> peer_calls_;
  std::vector<std::string> peer_call_values_;
  bool recording_peer_calls_ = false;
  std::string executable_path_;
  bool notice_open_ = false;
  bool quit_ = false;
};

}  // namespace toolkit::headless
