#include "toolkit/stdctrls.h"

#include "toolkit/platform/control_classes.h"
#include "toolkit/forms.h"
#include "toolkit/platform/widgetset.h"

namespace toolkit {

void TButton::Click() {
  if (!AcceptsInput() || !OnClick) return;
  Application->RunHandlerOf(ParentForm(), [this] { OnClick(this); });
}

void TButton::DeclareProperties(TPropertyList& properties) {
  TWinControl::DeclareProperties(properties);
  properties.Handler("OnClick", [this](TNotifyEvent handler) { OnClick = std::move(handler); });
}

std::unique_ptr<ControlPeer> TButton::CreatePeer(WidgetSet& widget_set, ControlPeer* parent_peer) {
  return widget_set.CreateButtonPeer(*this, *parent_peer);
}

void TLabel::SetAutoSize(bool auto_size) { auto_size_ = auto_size; }

void TLabel::SetCaption(std::string caption) {
  const bool changed = caption != Caption();
  TControl::SetCaption(std::move(caption));
  if (!changed || Loading()) return;
  // Without a peer there is nothing to measure with yet: the label takes its
  // size when it gets one.
  if (CanMeasure()) {
    AdjustSize();
  } else {
    size_pending_ = true;
  }
}

void TLabel::AdjustSize() {
  size_pending_ = false;
  if (!auto_size_) return;
  const TSize text = Measurer().MeasureText(Caption());
  SetBounds({Left(), Top(), text.width, text.height});
}

void TLabel::DeclareProperties(TPropertyList& properties) {
  TControl::DeclareProperties(properties);
  properties.Boolean("AutoSize", [this](bool auto_size) { SetAutoSize(auto_size); });
}

void RegisterStdCtrls(TControlClasses& classes) {
  classes.Register<TButton>();
  classes.Register<TLabel>();
}

std::unique_ptr<ControlPeer> TLabel::CreatePeer(WidgetSet& widget_set, ControlPeer* parent_peer) {
  // Sized before the peer exists, so that it starts out at the right size.
  if (size_pending_) AdjustSize();
  return widget_set.CreateLabelPeer(*this, *parent_peer);
}

}  // namespace toolkit
