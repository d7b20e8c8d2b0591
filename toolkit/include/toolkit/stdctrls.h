// TButton and TLabel.
#pragma once

#include <string>

#include "toolkit/controls.h"

namespace toolkit {

class TControlClasses;

class TButton : public TWinControl {
 public:
  static constexpr const char* kClassName = "TButton";
  std::string ClassName() const override { return kClassName; }

  TNotifyEvent OnClick;

  // A click by the player (from a peer) or by code: runs OnClick once, and only
  // while the button can take input.
  void Click();

  void DeclareProperties(TPropertyList& properties) override;

 protected:
  std::unique_ptr<ControlPeer> CreatePeer(WidgetSet& widget_set, ControlPeer* parent_peer) override;
};

class TLabel : public TControl {
 public:
  static constexpr const char* kClassName = "TLabel";
  std::string ClassName() const override { return kClassName; }

  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool auto_size);

  // With AutoSize the label takes the size of its text; its top-left corner
  // stays where it is.
  void SetCaption(std::string caption) override;

  // Resizes to the text now (the stored size holds until the text changes),
  // measured with the widget set that made the peer (an error without one).
  void AdjustSize();

  void DeclareProperties(TPropertyList& properties) override;

 protected:
  std::unique_ptr<ControlPeer> CreatePeer(WidgetSet& widget_set, ControlPeer* parent_peer) override;

 private:
  bool auto_size_ = true;
  bool size_pending_ = false;  // the text changed while there was no peer
};

// Lets window descriptions create TButton and TLabel by name.
void RegisterStdCtrls(TControlClasses& classes);

}  // namespace toolkit
