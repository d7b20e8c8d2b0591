#include "web_peers.h"

namespace toolkit::web {

namespace {

// Positions count from the parent's client area.
TRect PlaceInParent(const TControl& control) {
  TRect bounds = control.BoundsRect();
  if (control.Parent() != nullptr) {
    const TPoint origin = control.Parent()->ClientOrigin();
    bounds.left += origin.x;
    bounds.top += origin.y;
  }
  return bounds;
}

// The state every child element mirrors the same way.
void ApplyCommon(int element, const TControl& control, Change change) {
  switch (change) {
    case Change::Bounds:
      page::SetBounds(element, PlaceInParent(control));
      break;
    case Change::Visible:
      page::SetVisible(element, control.Visible());
      break;
    case Change::Enabled:
      page::SetEnabled(element, control.Enabled());
      break;
    default:
      break;
  }
}

void ApplyAll(int element, const TControl& control) {
  for (Change change : {Change::Bounds, Change::Enabled, Change::Visible}) ApplyCommon(element, control, change);
}

}  // namespace

WebFormPeer::WebFormPeer(WebWidgetSet& widgets, TForm& form) : PagePeer(widgets), form_(form) {
  page::CreateWindow(Element(), form.Caption());
  // The stored position is the frame's; the stored size is the client area's.
  page::SetBounds(Element(), {form.Left(), form.Top(), form.ClientWidth(), form.ClientHeight()});
  page::SetEnabled(Element(), form.Enabled());
}

void WebFormPeer::Update(Change change) {
  switch (change) {
    case Change::Bounds:
      page::SetBounds(Element(), {form_.Left(), form_.Top(), form_.ClientWidth(), form_.ClientHeight()});
      break;
    case Change::Caption:
      page::SetCaption(Element(), form_.Caption());
      break;
    case Change::Visible:
      if (form_.Visible()) ApplyTabOrder();
      page::SetVisible(Element(), form_.Visible());
      break;
    case Change::Enabled:
      page::SetEnabled(Element(), form_.Enabled());
      break;
    case Change::TabOrder:
      ApplyTabOrder();
      break;
    default:
      break;
  }
}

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
    : PagePeer(widgets), button_(button) {
  page::CreateButton(Element(), parent.Element(), button.Caption());
  ApplyAll(Element(), button);
}

void WebButtonPeer::Update(Change change) {
  if (change == Change::Caption) page::SetCaption(Element(), button_.Caption());
  ApplyCommon(Element(), button_, change);
}

void WebButtonPeer::Deliver(const page::Event& event) {
  if (event.kind == page::EventKind::Click) button_.Click();
}

WebLabelPeer::WebLabelPeer(WebWidgetSet& widgets, TLabel& label, PagePeer& parent)
    : PagePeer(widgets), label_(label) {
  page::CreateLabel(Element(), parent.Element(), label.Caption());
  ApplyAll(Element(), label);
}

void WebLabelPeer::Update(Change change) {
  if (change == Change::Caption) page::SetCaption(Element(), label_.Caption());
  ApplyCommon(Element(), label_, change);
}

WebRadioGroupPeer::WebRadioGroupPeer(WebWidgetSet& widgets, TRadioGroup& group, PagePeer& parent)
    : PagePeer(widgets), group_(group) {
  page::CreateRadioGroup(Element(), parent.Element(), group.Caption());
  ApplyAll(Element(), group);
  page::SetGroupFrame(Element(), group.ClientOrigin());
  RebuildAnswers();
}

void WebRadioGroupPeer::Update(Change change) {
  switch (change) {
    case Change::Caption:
      page::SetCaption(Element(), group_.Caption());
      break;
    case Change::Items:
      RebuildAnswers();
      break;
    case Change::ItemIndex:
      page::CheckAnswer(Element(), group_.ItemIndex());
      break;
    case Change::Bounds:
      ApplyCommon(Element(), group_, change);
      page::SetGroupFrame(Element(), group_.ClientOrigin());
      PlaceAnswers();
      break;
    default:
      ApplyCommon(Element(), group_, change);
      break;
  }
}

void WebRadioGroupPeer::Deliver(const page::Event& event) {
  if (event.kind == page::EventKind::Choose) group_.ChooseItem(event.argument);
}

void WebRadioGroupPeer::RebuildAnswers() {
  page::ClearAnswers(Element());
  for (const std::string& item : group_.Items()) page::AddAnswer(Element(), item);
  PlaceAnswers();
  page::CheckAnswer(Element(), group_.ItemIndex());
}

void WebRadioGroupPeer::PlaceAnswers() {
  const std::vector<TRect> places = group_.ItemBounds();
  for (int index = 0; index < static_cast<int>(places.size()); ++index) {
    page::PlaceAnswer(Element(), index, places[index]);
  }
}

}  // namespace toolkit::web
