#include "web_peers.h"

namespace toolkit::web {

WebFormPeer::WebFormPeer(WebWidgetSet& widgets, TForm& form) : PagePeer(widgets), form_(form) {
  page::CreateWindow(Element(), form.Caption());
  BoundsChanged();
  EnabledChanged();
}

void WebFormPeer::BoundsChanged() {
  // The stored position is the frame's; the stored size is the client area's.
  page::SetBounds(Element(), {form_.Left(), form_.Top(), form_.ClientWidth(), form_.ClientHeight()});
}

void WebFormPeer::CaptionChanged() { page::SetCaption(Element(), form_.Caption()); }

void WebFormPeer::VisibleChanged() {
  if (form_.Visible()) ApplyTabOrder();
  page::SetVisible(Element(), form_.Visible());
}

void WebFormPeer::EnabledChanged() { page::SetEnabled(Element(), form_.Enabled()); }

void WebFormPeer::BringToFront() { page::BringToFront(Element()); }

void WebFormPeer::Deliver(const page::Event& event) {
  if (event.kind == page::EventKind::CloseRequest) form_.CloseRequested();
}

void WebFormPeer::ApplyTabOrder() {
  // Tab follows the order of the elements in the page.
  for (TControl* control : form_.TabOrderList()) {
    if (auto* peer = dynamic_cast<PagePeer*>(control->Peer())) page::MoveToTabPosition(peer->Element());
  }
}

WebButtonPeer::WebButtonPeer(WebWidgetSet& widgets, TButton& button, PagePeer& parent)
    : WebChildPeer(widgets, button), button_(button) {
  page::CreateButton(Element(), parent.Element(), button.Caption());
  MirrorControl();
}

void WebButtonPeer::CaptionChanged() { page::SetCaption(Element(), button_.Caption()); }

void WebButtonPeer::Deliver(const page::Event& event) {
  if (event.kind == page::EventKind::Click) button_.Click();
}

WebLabelPeer::WebLabelPeer(WebWidgetSet& widgets, TLabel& label, PagePeer& parent)
    : WebChildPeer(widgets, label), label_(label) {
  page::CreateLabel(Element(), parent.Element(), label.Caption());
  MirrorControl();
}

void WebLabelPeer::CaptionChanged() { page::SetCaption(Element(), label_.Caption()); }

WebRadioGroupPeer::WebRadioGroupPeer(WebWidgetSet& widgets, TRadioGroup& group, PagePeer& parent)
    : WebChildPeer(widgets, group), group_(group) {
  page::CreateRadioGroup(Element(), parent.Element(), group.Caption());
  MirrorControl();
  ItemsChanged();
}

void WebRadioGroupPeer::BoundsChanged() {
  WebChildPeer::BoundsChanged();
  LayoutChanged();
}

void WebRadioGroupPeer::CaptionChanged() { page::SetCaption(Element(), group_.Caption()); }

void WebRadioGroupPeer::ItemsChanged() {
  page::ClearAnswers(Element());
  for (const std::string& item : group_.Items()) page::AddAnswer(Element(), item);
  LayoutChanged();
  ItemIndexChanged();
}

void WebRadioGroupPeer::LayoutChanged() {
  page::SetGroupFrame(Element(), group_.ClientOrigin());
  const std::vector<TRect> places = group_.ItemBounds();
  for (int index = 0; index < static_cast<int>(places.size()); ++index) {
    page::PlaceAnswer(Element(), index, places[index]);
  }
}

void WebRadioGroupPeer::ItemIndexChanged() { page::CheckAnswer(Element(), group_.ItemIndex()); }

void WebRadioGroupPeer::Deliver(const page::Event& event) {
  if (event.kind == page::EventKind::Choose) group_.ChooseItem(event.argument);
}

}  // namespace toolkit::web
