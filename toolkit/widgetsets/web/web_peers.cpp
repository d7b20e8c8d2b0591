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
// The calls' bodies are the page's JavaScript, laid out as such.
// clang-format off
EM_JS(void, page_create_window, (int id, const char* caption), {
  PageWidgets.createWindow(id, UTF8ToString(caption));
});
EM_JS(void, page_create_button, (int id, int parent, const char* shown, int key), {
  PageWidgets.createButton(id, parent, UTF8ToString(shown), key ? String.fromCodePoint(key) : "");
});
EM_JS(void, page_create_label, (int id, int parent, const char* caption), {
  PageWidgets.createLabel(id, parent, UTF8ToString(caption));
});
EM_JS(void, page_create_radio_group, (int id, int parent, const char* shown, int key), {
  PageWidgets.createRadioGroup(id, parent, UTF8ToString(shown), key ? String.fromCodePoint(key) : "");
});
EM_JS(void, page_set_caption, (int id, const char* caption), { PageWidgets.setCaption(id, UTF8ToString(caption)); });
EM_JS(void, page_set_marked_caption, (int id, const char* shown, int key), {
  PageWidgets.setCaption(id, UTF8ToString(shown), key ? String.fromCodePoint(key) : "");
});
EM_JS(void, page_announce, (int id), { PageWidgets.announce(id); });
EM_JS(void, page_set_window_bounds, (int id, int left, int top, int client_width, int client_height), {
  PageWidgets.setWindowBounds(id, left, top, client_width, client_height);
});
EM_JS(void, page_set_window_visible, (int id, bool visible), { PageWidgets.setWindowVisible(id, visible); });
EM_JS(void, page_set_window_enabled, (int id, bool enabled), { PageWidgets.setWindowEnabled(id, enabled); });
EM_JS(void, page_bring_to_front, (int id), { PageWidgets.bringToFront(id); });
EM_JS(void, page_set_control_bounds, (int id, int left, int top, int width, int height), {
  PageWidgets.setControlBounds(id, left, top, width, height);
});
EM_JS(void, page_set_control_visible, (int id, bool visible), { PageWidgets.setControlVisible(id, visible); });
EM_JS(void, page_set_control_enabled, (int id, bool enabled), { PageWidgets.setControlEnabled(id, enabled); });
EM_JS(void, page_set_tab_order, (int parent, const int* ids, int count), {
  PageWidgets.setTabOrder(parent, Array.from(HEAP32.subarray(ids >> 2, (ids >> 2) + count)));
});
EM_JS(void, page_set_group_frame, (int id, int x, int y), { PageWidgets.setGroupFrame(id, x, y); });
EM_JS(void, page_clear_answers, (int id), { PageWidgets.clearAnswers(id); });
EM_JS(void, page_add_answer, (int id, const char* shown, int key), {
  PageWidgets.addAnswer(id, UTF8ToString(shown), key ? String.fromCodePoint(key) : "");
});
EM_JS(void, page_place_answer, (int id, int index, int left, int top, int width, int height), {
  PageWidgets.placeAnswer(id, index, left, top, width, height);
});
EM_JS(void, page_check_answer, (int id, int index), { PageWidgets.checkAnswer(id, index); });
// clang-format on

namespace toolkit::web {

namespace {

// Tab follows the order of the elements in the page: the controls of
// `container` (shown as `element`) in their tab order, and in turn those
// inside each of them.
void OrderForTab(const WebWidgetSet& widgets, const TWinControl& container, int element) {
  std::vector<int> order;
  for (const TControl* control : container.TabOrderList()) {
    PagePeer* peer = widgets.PeerOf(*control);
    if (peer == nullptr) continue;
    order.push_back(peer->Element());
    peer->OrderChildrenForTab();
  }
  page_set_tab_order(element, order.data(), static_cast<int>(order.size()));
}

// Buttons and groups show a changed caption as the core reads it.
void SetMarkedCaption(int element, const std::string& caption) {
  const MarkedCaption marked = ReadMarkedCaption(caption);
  page_set_marked_caption(element, marked.shown.c_str(), static_cast<int>(marked.key));
}

}  // namespace

WebFormPeer::WebFormPeer(WebWidgetSet& widgets, TForm& form) : PagePeer(widgets, form), form_(form) {
  page_create_window(Element(), form.Caption().c_str());
  SetBounds(form.BoundsRect());
  SetEnabled(form.Enabled());
}

// The stored position is the frame's; the stored size is the client area's.
void WebFormPeer::SetBounds(const TRect& bounds) {
  page_set_window_bounds(Element(), bounds.left, bounds.top, bounds.width, bounds.height);
}

void WebFormPeer::SetCaption(const std::string& caption) { page_set_caption(Element(), caption.c_str()); }

void WebFormPeer::SetVisible(bool visible) {
  if (visible) ApplyTabOrder();
  page_set_window_visible(Element(), visible);
}

void WebFormPeer::SetEnabled(bool enabled) { page_set_window_enabled(Element(), enabled); }

void WebFormPeer::BringToFront() { page_bring_to_front(Element()); }

void WebFormPeer::Deliver(const PageEvent& event) {
  if (event.kind == PageEvent::Kind::CloseRequest) form_.CloseRequested();
}

void WebFormPeer::SetTabOrder(int /*tab_order*/) { ApplyTabOrder(); }

void WebFormPeer::ApplyTabOrder() { OrderForTab(Widgets(), form_, Element()); }

// The parent's element starts where its client area does (a group's frame is
// its border and caption band, setGroupFrame), as the bounds count.
template <class PeerKind>
void WebChildPeer<PeerKind>::SetBounds(const TRect& bounds) {
  page_set_control_bounds(PagePeer::Element(), bounds.left, bounds.top, bounds.width, bounds.height);
}

template <class PeerKind>
void WebChildPeer<PeerKind>::SetVisible(bool visible) {
  page_set_control_visible(PagePeer::Element(), visible);
}

template <class PeerKind>
void WebChildPeer<PeerKind>::SetEnabled(bool enabled) {
  page_set_control_enabled(PagePeer::Element(), enabled);
}

template <class PeerKind>
void WebChildPeer<PeerKind>::MirrorControl() {
  WebChildPeer::SetBounds(control_.BoundsRect());
  this->SetEnabled(control_.Enabled());
  this->SetVisible(control_.Visible());
}

template class WebChildPeer<ButtonPeer>;
template class WebChildPeer<LabelPeer>;
template class WebChildPeer<RadioGroupPeer>;

WebButtonPeer::WebButtonPeer(WebWidgetSet& widgets, TButton& button, PagePeer& parent)
    : WebChildPeer(widgets, button, parent), button_(button) {
  const MarkedCaption caption = ReadMarkedCaption(button.Caption());
  page_create_button(Element(), ParentElement(), caption.shown.c_str(), static_cast<int>(caption.key));
  MirrorControl();
}

void WebButtonPeer::SetCaption(const std::string& caption) { SetMarkedCaption(Element(), caption); }

void WebButtonPeer::Deliver(const PageEvent& event) {
  if (event.kind == PageEvent::Kind::Click) button_.Click();
}

WebLabelPeer::WebLabelPeer(WebWidgetSet& widgets, TLabel& label, PagePeer& parent)
    : WebChildPeer(widgets, label, parent) {
  page_create_label(Element(), ParentElement(), label.Caption().c_str());
  MirrorControl();
}

// A label that appears or changes in a showing window (the result line) is
// read out to screen reader users.
void WebLabelPeer::SetCaption(const std::string& caption) {
  page_set_caption(Element(), caption.c_str());
  page_announce(Element());
}

void WebLabelPeer::SetVisible(bool visible) {
  WebChildPeer::SetVisible(visible);
  page_announce(Element());
}

WebRadioGroupPeer::WebRadioGroupPeer(WebWidgetSet& widgets, TRadioGroup& group, PagePeer& parent)
    : WebChildPeer(widgets, group, parent), group_(group) {
  const MarkedCaption caption = ReadMarkedCaption(group.Caption());
  page_create_radio_group(Element(), ParentElement(), caption.shown.c_str(), static_cast<int>(caption.key));
  MirrorControl();
  SetItems(group.Items(), group.ItemIndex());
}

void WebRadioGroupPeer::SetBounds(const TRect& bounds) {
  WebChildPeer::SetBounds(bounds);
  LayoutChanged();
}

void WebRadioGroupPeer::SetCaption(const std::string& caption) { SetMarkedCaption(Element(), caption); }

// The controls inside the group follow its answers.
void WebRadioGroupPeer::OrderChildrenForTab() { OrderForTab(Widgets(), group_, Element()); }

void WebRadioGroupPeer::SetItems(const std::vector<std::string>& items, int item_index) {
  page_clear_answers(Element());
  for (const std::string& item : items) {
    const MarkedCaption caption = ReadMarkedCaption(item);
    page_add_answer(Element(), caption.shown.c_str(), static_cast<int>(caption.key));
  }
  LayoutChanged();
  SetItemIndex(item_index);
}

// The same answer elements move: the player's focus and choice stay on them.
// They sit where the core computes them (TRadioGroup::ItemBounds).
void WebRadioGroupPeer::LayoutChanged() {
  const TPoint origin = group_.ClientOrigin();
  page_set_group_frame(Element(), origin.x, origin.y);
  const std::vector<TRect> places = group_.ItemBounds();
  for (int index = 0; index < static_cast<int>(places.size()); ++index) {
    const TRect& place = places[index];
    page_place_answer(Element(), index, place.left, place.top, place.width, place.height);
  }
}

void WebRadioGroupPeer::SetItemIndex(int item_index) { page_check_answer(Element(), item_index); }

void WebRadioGroupPeer::Deliver(const PageEvent& event) {
  if (event.kind == PageEvent::Kind::Choose) group_.ChooseItem(event.argument);
}

}  // namespace toolkit::web
