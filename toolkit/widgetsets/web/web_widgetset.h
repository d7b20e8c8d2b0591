// The web widget set: the program runs as WebAssembly in a page, each window
// a window-like element of that page, each control a native HTML element.
#pragma once

#include <memory>
#include <unordered_map>

#include "toolkit/platform/peer_map.h"
#include "toolkit/platform/widgetset.h"

namespace toolkit {
class TControl;
}

namespace toolkit::web {

// What the player did, as the page queued it (page/widgets.js numbers the
// kinds alike).
struct PageEvent {
  enum class Kind { Click = 1, Choose = 2, CloseRequest = 3 };
  Kind kind;
  int element;
  int argument;  // the chosen answer's position for Choose
};

// A peer whose element the page can name: it registers under a number and
// receives the player's input on that element. The core makes a window's
// peer when the window is first shown (the page starts with the first window
// only), and its controls' right after it: each peer makes its element as it
// is made, with everything the core has by then.
class PagePeer {
 public:
  PagePeer(const PagePeer&) = delete;
  PagePeer& operator=(const PagePeer&) = delete;
  virtual ~PagePeer();

  int Element() const { return element_; }
  // The player acted on this peer's element; the core judges whether it
  // counts. Elements that take no input leave it at this.
  virtual void Deliver(const PageEvent& /*event*/) {}
  // Puts the elements of the controls inside this one in their tab order;
  // controls that hold none leave it at this.
  virtual void OrderChildrenForTab() {}

 protected:
  PagePeer(class WebWidgetSet& widgets, const TControl& control);

  WebWidgetSet& Widgets() const { return widgets_; }

 private:
  WebWidgetSet& widgets_;
  int element_;
  PeerMap<PagePeer>::Entry entry_;
};

class WebWidgetSet : public WidgetSet {
 public:
  std::string ExecutablePath() const override;

  std::unique_ptr<FormPeer> CreateFormPeer(TForm& form) override;
  std::unique_ptr<ButtonPeer> CreateButtonPeer(TButton& button, ControlPeer& parent) override;
  std::unique_ptr<LabelPeer> CreateLabelPeer(TLabel& label, ControlPeer& parent) override;
  std::unique_ptr<RadioGroupPeer> CreateRadioGroupPeer(TRadioGroup& group, ControlPeer& parent) override;

  // Every entry into the program comes from here: the loop sleeps until the
  // page has queued an event, then hands it to its element's peer. A handler
  // may therefore wait in turn (for a notice) without the page freezing.
  void RunLoop() override;
  void Quit() override { quit_ = true; }
  // The page paints and takes input between the steps of the start (what
  // the player does on the written window meanwhile is kept for the
  // program: page/load.js), and the browser compiles the WebAssembly each
  // step first runs in a task of its own.
  void BetweenStartSteps() override;

  void ShowMessage(const TForm* owner, std::string_view title, std::string_view text) override;
  TSize MeasureText(std::string_view text) const override;
  void ReportFatalError(std::string_view title, std::string_view message) override;

  // The peer of `control`, this set's own: the parent a new element goes
  // into, the controls a window orders for Tab. Null for a control without
  // one.
  PagePeer* PeerOf(const TControl& control) const { return peers_of_controls_.Find(control); }

 private:
  friend class PagePeer;
  int Register(PagePeer& peer);
  void Unregister(int element);

  std::unordered_map<int, PagePeer*> peers_;
  PeerMap<PagePeer> peers_of_controls_;
  int next_element_ = 1;
  bool quit_ = false;
};

}  // namespace toolkit::web
