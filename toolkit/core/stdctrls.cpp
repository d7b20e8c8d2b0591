#include "toolkit/stdctrls.h"

#include "toolkit/forms.h"

namespace toolkit {

void TButton::Click() {
  if (!AcceptsInput() || !OnClick) return;
  OnClick(this);
}

std::unique_ptr<ControlPeer> TButton::CreatePeer(WidgetSet& widget_set, ControlPeer* parent_peer) {
  return widget_set.CreateButtonPeer(*this, *parent_peer);
}

void TLabel::SetAutoSize(bool auto_size) { auto_size_ = auto_size; }

void TLabel::SetCaption(std::string caption) {
  const bool changed = caption != Caption();
  TControl::SetCaption(std::move(caption));
  if (changed && !Loading()) AdjustSize();
}

void TLabel::AdjustSize() {
  if (!auto_size_ || Application == nullptr || !Application->HasWidgetSet()) return;
  const TSize text = Application->Widgets().MeasureText(Caption());
  SetBounds({Left(), Top(), text.width, text.height});
}

std::unique_ptr<ControlPeer> TLabel::CreatePeer(WidgetSet& widget_set, ControlPeer* parent_peer) {
  return widget_set.CreateLabelPeer(*this, *parent_peer);
}

}  // namespace toolkit
