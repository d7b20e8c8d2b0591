// The interface every widget set implements: it makes native peers for core
// controls, runs the event loop and the modal notice, and measures text.
// Peers mirror core properties; they report player input back by calling the
// core (TButton::Click, TRadioGroup::SetItemIndex, TForm::CloseRequested).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/types.h"

namespace toolkit {

class TApplication;
class TButton;
class TControl;
class TForm;
class TLabel;
class TRadioGroup;

// What changed on a core control since the peer last looked.
enum class Change {
  Bounds,     // BoundsRect (and, for containers, the client size)
  Caption,
  Visible,    // for a form: shown or hidden
  Enabled,
  Items,      // TRadioGroup: the list of answers and their layout
  ItemIndex,  // TRadioGroup: which answer is chosen
  TabOrder,
};

// The native side of one control. The peer of a form owns the native window
// and everything inside it; a child peer must not free its native widget in
// its destructor (it goes with the window).
class ControlPeer {
 public:
  virtual ~ControlPeer() = default;
  virtual void Update(Change change) = 0;
};

class FormPeer : public ControlPeer {
 public:
  // Raise the window above the others and give it the focus.
  virtual void BringToFront() = 0;
};

class WidgetSet {
 public:
  virtual ~WidgetSet() = default;

  virtual std::string Name() const = 0;

  // The path of the running program as the system reports it.
  virtual std::string ExecutablePath() const = 0;

  virtual std::unique_ptr<FormPeer> CreateFormPeer(TForm& form) = 0;
  virtual std::unique_ptr<ControlPeer> CreateButtonPeer(TButton& button, ControlPeer& parent) = 0;
  virtual std::unique_ptr<ControlPeer> CreateLabelPeer(TLabel& label, ControlPeer& parent) = 0;
  virtual std::unique_ptr<ControlPeer> CreateRadioGroupPeer(TRadioGroup& group, ControlPeer& parent) = 0;

  // Runs until Quit() is called.
  virtual void RunLoop(TApplication& application) = 0;
  // Makes RunLoop return once the current event is handled.
  virtual void Quit() = 0;

  // Shows a modal notice with one OK button and no icon; returns only after the
  // player dismissed it (OK, Escape or the close box).
  virtual void ShowMessage(std::string_view title, std::string_view text) = 0;

  // Size of a one-line text in the font the widget set uses for controls.
  virtual TSize MeasureText(std::string_view text) const = 0;

  // Tells the player that the program cannot go on (before it exits).
  virtual void ReportFatalError(std::string_view title, std::string_view message) = 0;

  // Raw-data resources the platform carries in the program file itself.
  virtual std::optional<std::string_view> FindRawDataResource(std::string_view /*name*/) const {
    return std::nullopt;
  }
};

// Made by the platform this program was built for (linked in per target).
std::unique_ptr<WidgetSet> CreatePlatformWidgetSet();

}  // namespace toolkit
