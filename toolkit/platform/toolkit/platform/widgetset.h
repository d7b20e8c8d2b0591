// The toolkit's platform side (widget sets, the core, tests): not meant for programs.
// The interface between the platform-free core and one widget set (Qt,
// Win32, the terminal, the in-memory one for tests, ...). Adding a platform
// means implementing what this file declares, in a folder of its own.
//
// The core holds every property. A widget set makes one native peer per core
// control; a peer mirrors its control and is told, by one call each, what
// changed, with the new value (SetBounds(bounds), SetCaption(caption), ...),
// and updates just that on the native widget. Each control class has its
// peer interface (FormPeer, ButtonPeer, LabelPeer, RadioGroupPeer, each a
// ControlPeer), and the core keeps the peer with the type its factory gave
// it, so no call needs a cast. Every such call does nothing unless the peer
// overrides it, so a peer overrides only what its native widget shows. One
// change of a property sends one call, and setting the value a property has
// already sends none. The core alone decides when a peer is made: a form's
// when it is first shown (still hidden, told SetVisible(true) right after),
// and those of its controls right after it, parent before child. A new peer
// shows its control's state as it is when made (no change calls follow for
// it). A control's bounds count from its parent's client area
// (TWinControl::ClientOrigin); a form's position is its frame's, its size
// its client area's.
//
// A widget set whose peers need another control's native side with the
// set's own type (the container a new control goes into, the controls a
// window orders for Tab, the window a notice belongs to) keeps its peers in
// a PeerMap (toolkit/platform/peer_map.h), keyed by the core's control:
// each peer adds itself as it is made and leaves as it is destroyed, and
// nothing is cast out of ControlPeer. A map rather than handing the set's
// own types through the core keeps this one interface for every widget set;
// the `parent` the factories get is the core's side of the parent's peer,
// which a set that needs nothing more of it ignores.
//
// Player input goes the other way: the widget set finds the core object the
// native event belongs to and hands it over, always, to TButton::Click,
// TRadioGroup::ChooseItem or TForm::CloseRequested. The core alone decides
// whether the control may take it (shown, enabled, no notice open).
//
// A new widget set implements:
//   - WidgetSet::CreateFormPeer, CreateButtonPeer, CreateLabelPeer and
//     CreateRadioGroupPeer, with a peer class for each (derived from
//     FormPeer, ButtonPeer, LabelPeer and RadioGroupPeer);
//   - WidgetSet::RunLoop and Quit, ShowMessage (the modal notice),
//     MeasureText (the core lays out with it) and ExecutablePath;
//   - where it has better than the defaults: ReportFatalError and
//     FindRawDataResource;
//   - and reports how the program ends (a fatal error, a lost display, an
//     ending signal) through toolkit/platform/program_end.h, never by exiting itself.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/types.h"

namespace toolkit {

class TButton;
class TForm;
class TLabel;
class TRadioGroup;

// The native side of one control. The peer of a form owns the native window
// and everything inside it; a child peer must not free its native widget in
// its destructor (it goes with the window).
class ControlPeer {
 public:
  virtual ~ControlPeer() = default;

  // BoundsRect changed (for containers, also the client size; a radio
  // group's peer then places its answers anew, since they sit in the client
  // area).
  virtual void SetBounds(const TRect& /*bounds*/) {}
  virtual void SetCaption(const std::string& /*caption*/) {}
  // For a form: it was shown or hidden.
  virtual void SetVisible(bool /*visible*/) {}
  virtual void SetEnabled(bool /*enabled*/) {}
  // The control's place in its window's tab order changed (the peer may
  // arrange the whole window's order anew, TWinControl::TabOrderList).
  virtual void SetTabOrder(int /*tab_order*/) {}
};

class FormPeer : public ControlPeer {
 public:
  // Raise the window above the others and give it the focus.
  virtual void BringToFront() {}
};

class ButtonPeer : public ControlPeer {};

class LabelPeer : public ControlPeer {};

class RadioGroupPeer : public ControlPeer {
 public:
  // The list of answers changed: there are other native buttons now, of
  // which the one at `item_index` is chosen (-1: none).
  virtual void SetItems(const std::vector<std::string>& /*items*/, int /*item_index*/) {}
  // Where the answers sit changed for another reason than the bounds
  // (AutoFill, ChildSizing): the same native buttons move, to the places the
  // core computes (TRadioGroup::ItemBounds).
  virtual void LayoutChanged() {}
  // Which answer is chosen changed, or a refused choice must be undone on
  // screen: the one at `item_index` is chosen (-1: none).
  virtual void SetItemIndex(int /*item_index*/) {}
};

// Answers how large a one-line text is in the font controls use. The core
// lays out with it (a radio group's answers, a label's auto-size); each
// control measures with the widget set that made its peer.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual TSize MeasureText(std::string_view text) const = 0;
};

class WidgetSet : public TextMeasurer {
 public:
  // The path of the running program as the system reports it.
  virtual std::string ExecutablePath() const = 0;

  // `parent` is the peer of the control's parent (a form or a radio group).
  virtual std::unique_ptr<FormPeer> CreateFormPeer(TForm& form) = 0;
  virtual std::unique_ptr<ButtonPeer> CreateButtonPeer(TButton& button, ControlPeer& parent) = 0;
  virtual std::unique_ptr<LabelPeer> CreateLabelPeer(TLabel& label, ControlPeer& parent) = 0;
  virtual std::unique_ptr<RadioGroupPeer> CreateRadioGroupPeer(TRadioGroup& group, ControlPeer& parent) = 0;

  // Called as the program starts, before each window is built from its
  // description and before the main window shows. A platform whose program
  // shares its one thread with everything else on the screen (a browser's
  // page) lets that run in between, so that a start which builds every
  // window never holds the screen for long at a time. The others need not.
  virtual void BetweenStartSteps() {}

  // Dispatches native events until Quit() is called.
  virtual void RunLoop() = 0;
  // Makes RunLoop return once the current event is handled.
  virtual void Quit() = 0;

  // Shows a modal notice with one OK button and no icon; returns only after the
  // player dismissed it (OK, Escape or the close box). The notice belongs to
  // `owner` (null when no window shows): it stays over that window, and
  // turning to that window while the notice is open turns to the notice.
  virtual void ShowMessage(const TForm* owner, std::string_view title, std::string_view text) = 0;

  // Tells the player that the program cannot go on, with `title` and
  // `message` where the player sees them (a message box), before it ends.
  // The line on standard error and putting the terminal back are not the
  // widget set's job: EndOnError in toolkit/platform/program_end.h does both, right
  // after. This default shows nothing more.
  virtual void ReportFatalError(std::string_view /*title*/, std::string_view /*message*/) {}

  // Raw-data resources the platform carries in the program file itself.
  virtual std::optional<std::string_view> FindRawDataResource(std::string_view /*name*/) const { return std::nullopt; }
};

// The start of the platform this program was built for (linked in per
// target), which Application->Initialize() runs: it records the running
// program (SetRunningProgram in toolkit/platform/program_end.h) before anything else,
// so that every line it writes names the program, and returns the widget set
// to run on. `arguments` are those the program was started with, after its
// name: a platform may have options of its own (the Linux program reads its
// command line before any widget set is made, toolkit/start/linux/); the
// others ignore them.
std::unique_ptr<WidgetSet> StartPlatform(const std::vector<std::string>& arguments);

}  // namespace toolkit
