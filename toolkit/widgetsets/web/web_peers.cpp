#include "web_peers.h"

#include <emscripten.h>

#include <vector>

#include "toolkit/platform/access_key.h"

// The page's side of each call is the function of page/widgets.js it names;
// the element is the number its peer was given. Texts cross as
// zero-terminated UTF-8. A caption of a button, a group or an answer crosses
// as the core reads it (toolkit/platform/access_key.h): the text to show and its
// access key's character (0 for none), so that the page knows no rule for
// `&` of its own.
EM_JS(void, quiz_create_window, (int id, const char* caption), {
  QuizWidgets.createWindow(id, UTF8ToString(caption));
});
EM_JS(void, quiz_create_button, (int id, int parent, const char* shown, int key), {
  QuizWidgets.createButton(id, parent, UTF8ToString(shown), key ? String.fromCodePoint(key) : "");
});
EM_JS(void, quiz_create_label, (int id, int parent, const char* caption), {
  QuizWidgets.createLabel(id, parent, UTF8ToString(caption));
});
EM_JS(void, quiz_create_radio_group, (int id, int parent, const char* shown, int key), {
  QuizWidgets.createRadioGroup(id, parent, UTF8ToString(shown), key ? String.fromCodePoint(key) : "");
});
EM_JS(void, quiz_set_caption, (int id, const char* caption), { QuizWidgets.setCaption(id, UTF8ToString(caption)); });
EM_JS(void, quiz_set_marked_caption, (int id, const char* shown, int key), {
  QuizWidgets.setCaption(id, UTF8ToString(shown), key ? String.fromCodePoint(key) : "");
});
EM_JS(void, quiz_announce, (int id), { QuizWidgets.announce(id); });
EM_JS(void, quiz_set_window_bounds, (int id, int left, int top, int client_width, int client_height), {
  QuizWidgets.setWindowBounds(id, left, top, client_width, client_height);
});
EM_JS(void, quiz_set_window_visible, (int id, bool visible), { QuizWidgets.setWindowVisible(id, visible); });
EM_JS(void, quiz_set_window_enabled, (int id, bool enabled), { QuizWidgets.setWindowEnabled(id, enabled); });
EM_JS(void, quiz_bring_to_front, (int id), { QuizWidgets.bringToFront(id); });
EM_JS(void, quiz_set_control_bounds, (int id, int left, int top, int width, int height), {
  QuizWidgets.setControlBounds(id, left, top, width, height);
});
EM_JS(void, quiz_set_control_visible, (int id, bool visible), { QuizWidgets.setControlVisible(id, visible); });
EM_JS(void, quiz_set_control_enabled, (int id, bool enabled), { QuizWidgets.setControlEnabled(id, enabled); });
EM_JS(void, quiz_set_tab_order, (int parent, const int* ids, int count), {
  QuizWidgets.setTabOrder(parent, Array.from(HEAP32.subarray(ids >> 2, (ids >> 2) + count)));
});
EM_JS(void, quiz_set_group_frame, (int id, int x, int y), { QuizWidgets.setGroupFrame(id, x, y); });
EM_JS(void, quiz_clear_answers, (int id), { QuizWidgets.clearAnswers(id); });
EM_JS(void, quiz_add_answer, (int id, const char* shown, int key), {
  QuizWidgets.addAnswer(id, UTF8ToString(shown), key ? String.fromCodePoint(key) : "");
});
EM_JS(void, quiz_place_answer, (int id, int index, int left, int top, int width, int height), {
  QuizWidgets.placeAnswer(id, index, left, top, width, height);
});
EM_JS(void, quiz_check_answer, (int id, int index), { QuizWidgets.checkAnswer(id, index); });

namespace toolkit::web {

namespace {

PagePeer* PagePeerOf(const TControl& control) { return dynamic_cast<PagePeer*>(control.Peer()); }

void MakeChildren(const TWinControl& container) {
  for (const TControl* child : container.Controls()) {
    if (PagePeer* peer = PagePeerOf(*child)) peer->Make();
  }
}

// Tab follows the order of the elements in the page: the controls of
// `container` (shown as `element`) in their tab order, and in turn those
// inside each of them.
void OrderForTab(const TWinControl& container, int element) {
  std::vector<int> order;
  for (const TControl* control : container.TabOrderList()) {
    PagePeer* peer = PagePeerOf(*control);
    if (peer == nullptr || !peer->Made()) continue;
    order.push_back(peer->Element());
    peer->OrderChildrenForTab();
  }
  quiz_set_tab_order(element, order.data(), static_cast<int>(order.size()));
}

// Buttons and groups show a changed caption as the core reads it.
void SetMarkedCaption(int element, const std::string& caption) {
  const MarkedCaption marked = ReadMarkedCaption(caption);
  quiz_set_marked_caption(element, marked.shown.c_str(), static_cast<int>(marked.key));
}

}  // namespace

WebFormPeer::WebFormPeer(WebWidgetSet& widgets, TForm& form) : PagePeer(widgets), form_(form) {}

void WebFormPeer::MakeElement() {
  quiz_create_window(Element(), form_.Caption().c_str());
  BoundsChanged();
  EnabledChanged();
  MakeChildren(form_);
}

void WebFormPeer::BoundsChanged() {
  if (!Made()) return;
  // The stored position is the frame's; the stored size is the client area's.
  quiz_set_window_bounds(Element(), form_.Left(), form_.Top(), form_.ClientWidth(), form_.ClientHeight());
}

void WebFormPeer::CaptionChanged() {
  if (Made()) quiz_set_caption(Element(), form_.Caption().c_str());
}

void WebFormPeer::VisibleChanged() {
  if (form_.Visible()) {
    Make();
    ApplyTabOrder();
  }
  if (Made()) quiz_set_window_visible(Element(), form_.Visible());
}

void WebFormPeer::EnabledChanged() {
  if (Made()) quiz_set_window_enabled(Element(), form_.Enabled());
}

void WebFormPeer::BringToFront() {
  if (Made()) quiz_bring_to_front(Element());
}

void WebFormPeer::Deliver(const PageEvent& event) {
  if (event.kind == PageEvent::Kind::CloseRequest) form_.CloseRequested();
}

void WebFormPeer::TabOrderChanged() {
  if (Made()) ApplyTabOrder();
}

void WebFormPeer::ApplyTabOrder() { OrderForTab(form_, Element()); }

template <class PeerKind>
void WebChildPeer<PeerKind>::MakeIfParentMade() {
  if (parent_.Made()) PagePeer::Make();
}

template <class PeerKind>
void WebChildPeer<PeerKind>::BoundsChanged() {
  if (!PagePeer::Made()) return;
  // The parent's element starts where its client area does (a group's
  // frame is its border and caption band, setGroupFrame), as the bounds count.
  const TRect place = control_.BoundsRect();
  quiz_set_control_bounds(PagePeer::Element(), place.left, place.top, place.width, place.height);
}

template <class PeerKind>
void WebChildPeer<PeerKind>::VisibleChanged() {
  if (PagePeer::Made()) quiz_set_control_visible(PagePeer::Element(), control_.Visible());
}

template <class PeerKind>
void WebChildPeer<PeerKind>::EnabledChanged() {
  if (PagePeer::Made()) quiz_set_control_enabled(PagePeer::Element(), control_.Enabled());
}

template <class PeerKind>
void WebChildPeer<PeerKind>::MirrorControl() {
  WebChildPeer::BoundsChanged();
  EnabledChanged();
  VisibleChanged();
}

template class WebChildPeer<ControlPeer>;
template class WebChildPeer<RadioGroupPeer>;

WebButtonPeer::WebButtonPeer(WebWidgetSet& widgets, TButton& button, PagePeer& parent)
    : WebChildPeer(widgets, button, parent), button_(button) {
  MakeIfParentMade();
}

void WebButtonPeer::MakeElement() {
  const MarkedCaption caption = ReadMarkedCaption(button_.Caption());
  quiz_create_button(Element(), ParentElement(), caption.shown.c_str(), static_cast<int>(caption.key));
  MirrorControl();
}

void WebButtonPeer::CaptionChanged() {
  if (Made()) SetMarkedCaption(Element(), button_.Caption());
}

void WebButtonPeer::Deliver(const PageEvent& event) {
  if (event.kind == PageEvent::Kind::Click) button_.Click();
}

WebLabelPeer::WebLabelPeer(WebWidgetSet& widgets, TLabel& label, PagePeer& parent)
    : WebChildPeer(widgets, label, parent), label_(label) {
  MakeIfParentMade();
}

void WebLabelPeer::MakeElement() {
  quiz_create_label(Element(), ParentElement(), label_.Caption().c_str());
  MirrorControl();
}

// A label that appears or changes in a showing window (the result line) is
// read out to screen reader users.
void WebLabelPeer::CaptionChanged() {
  if (!Made()) return;
  quiz_set_caption(Element(), label_.Caption().c_str());
  quiz_announce(Element());
}

void WebLabelPeer::VisibleChanged() {
  if (!Made()) return;
  WebChildPeer::VisibleChanged();
  quiz_announce(Element());
}

WebRadioGroupPeer::WebRadioGroupPeer(WebWidgetSet& widgets, TRadioGroup& group, PagePeer& parent)
    : WebChildPeer(widgets, group, parent), group_(group) {
  MakeIfParentMade();
}

void WebRadioGroupPeer::MakeElement() {
  const MarkedCaption caption = ReadMarkedCaption(group_.Caption());
  quiz_create_radio_group(Element(), ParentElement(), caption.shown.c_str(), static_cast<int>(caption.key));
  MirrorControl();
  ItemsChanged();
  MakeChildren(group_);
}

void WebRadioGroupPeer::BoundsChanged() {
  WebChildPeer::BoundsChanged();
  LayoutChanged();
}

void WebRadioGroupPeer::CaptionChanged() {
  if (Made()) SetMarkedCaption(Element(), group_.Caption());
}

// The controls inside the group follow its answers.
void WebRadioGroupPeer::OrderChildrenForTab() { OrderForTab(group_, Element()); }

void WebRadioGroupPeer::ItemsChanged() {
  if (!Made()) return;
  quiz_clear_answers(Element());
  for (const std::string& item : group_.Items()) {
    const MarkedCaption caption = ReadMarkedCaption(item);
    quiz_add_answer(Element(), caption.shown.c_str(), static_cast<int>(caption.key));
  }
  LayoutChanged();
  ItemIndexChanged();
}

// The same answer elements move: the player's focus and choice stay on them.
void WebRadioGroupPeer::LayoutChanged() {
  if (!Made()) return;
  const TPoint origin = group_.ClientOrigin();
  quiz_set_group_frame(Element(), origin.x, origin.y);
  const std::vector<TRect> places = group_.ItemBounds();
  for (int index = 0; index < static_cast<int>(places.size()); ++index) {
    const TRect& place = places[index];
    quiz_place_answer(Element(), index, place.left, place.top, place.width, place.height);
  }
}

void WebRadioGroupPeer::ItemIndexChanged() {
  if (Made()) quiz_check_answer(Element(), group_.ItemIndex());
}

void WebRadioGroupPeer::Deliver(const PageEvent& event) {
  if (event.kind == PageEvent::Kind::Choose) group_.ChooseItem(event.argument);
}

}  // namespace toolkit::web
