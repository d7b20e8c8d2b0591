// The native Windows widget set: every form a top-level window of its own,
// every control a standard Windows control, texts in the system's message font.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "toolkit/platform/peer_map.h"
#include "toolkit/platform/widgetset.h"

namespace toolkit::win32 {

class NativeContainer;
class NativeControl;
class Win32FormPeer;

class Win32WidgetSet : public WidgetSet {
 public:
  Win32WidgetSet();
  ~Win32WidgetSet() override;
  Win32WidgetSet(const Win32WidgetSet&) = delete;
  Win32WidgetSet& operator=(const Win32WidgetSet&) = delete;

  std::string ExecutablePath() const override;

  std::unique_ptr<FormPeer> CreateFormPeer(TForm& form) override;
  std::unique_ptr<ButtonPeer> CreateButtonPeer(TButton& button, ControlPeer& parent) override;
  std::unique_ptr<LabelPeer> CreateLabelPeer(TLabel& label, ControlPeer& parent) override;
  std::unique_ptr<RadioGroupPeer> CreateRadioGroupPeer(TRadioGroup& group, ControlPeer& parent) override;

  void RunLoop() override;
  void Quit() override;
  void ShowMessage(const TForm* owner, std::string_view title, std::string_view text) override;
  TSize MeasureText(std::string_view text) const override;
  void ReportFatalError(std::string_view title, std::string_view message) override;
  std::optional<std::string_view> FindRawDataResource(std::string_view name) const override;

  HINSTANCE Instance() const { return instance_; }
  HFONT ControlFont() const { return font_; }

  // Form peers announce themselves so that the event loop can give their
  // windows dialog-style keyboard handling and the notice can block them all.
  void AddForm(Win32FormPeer& form);
  void RemoveForm(Win32FormPeer& form);

  // This set's own peers of the core's controls: those that hold others (a
  // form, a radio group) and those whose windows take part in the tab order.
  PeerMap<NativeContainer>& Containers() { return containers_; }
  const PeerMap<NativeControl>& NativeControls() const { return native_controls_; }
  PeerMap<NativeControl>& NativeControls() { return native_controls_; }

 private:
  Win32FormPeer* FormOfWindow(HWND window) const;
  // The container the peer of `control` goes into.
  NativeContainer& ContainerOf(const TControl& control) const;

  HINSTANCE instance_;
  HFONT font_ = nullptr;
  std::vector<Win32FormPeer*> forms_;
  PeerMap<NativeContainer> containers_;
  PeerMap<NativeControl> native_controls_;
};

// The widget set for the running program.
std::unique_ptr<WidgetSet> CreateWidgetSet();

}  // namespace toolkit::win32
