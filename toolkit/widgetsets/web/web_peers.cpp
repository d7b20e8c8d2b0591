#include "web_peers.h"

#include <emscripten.h>

// The page's side of each call is the function of page/widgets.js it names;
// the element is the number its peer was given. Texts cross as
// zero-terminated UTF-8.
EM_JS(void, quiz_create_window, (int id, const char* caption), {
  QuizWidgets.createWindow(id, UTF8ToString(caption));
});
EM_JS(void, quiz_create_button, (int id, int parent, const char* caption), {
  QuizWidgets.createButton(id, parent, UTF8ToString(caption));
});
EM_JS(void, quiz_create_label, (int id, int parent, const char* caption), {
  QuizWidgets.createLabel(id, parent, UTF8ToString(caption));
});
EM_JS(void, quiz_create_radio_group, (int id, int parent, const char* caption), {
  QuizWidgets.createRadioGroup(id, parent, UTF8ToString(caption));
});
EM_JS(void, quiz_set_caption, (int id, const char* caption), { QuizWidgets.setCaption(id, UTF8ToString(caption)); });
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
EM_JS(void, quiz_move_to_tab_position, (int id), { QuizWidgets.moveToTabPosition(id); });
EM_JS(void, quiz_set_group_frame, (int id, int x, int y), { QuizWidgets.setGroupFrame(id, x, y); });
EM_JS(void, quiz_clear_answers, (int id), { QuizWidgets.clearAnswers(id); });
EM_JS(void, quiz_add_answer, (int id, const char* text), { QuizWidgets.addAnswer(id, UTF8ToString(text)); });
EM_JS(void, quiz_place_answer, (int id, int index, int left, int top, int width, int height), {
  QuizWidgets.placeAnswer(id, index, left, top, width, height);
});
EM_JS(void, quiz_check_answer, (int id, int index), { QuizWidgets.checkAnswer(id, index); });

namespace toolkit::web {

WebFormPeer::WebFormPeer(WebWidgetSet& widgets, TForm& form) : PagePeer(widgets), form_(form) {
  quiz_create_window(Element(), form.Caption().c_str());
  BoundsChanged();
  EnabledChanged();
}

void WebFormPeer::BoundsChanged() {
  // The stored position is the frame's; the stored size is the client area's.
  quiz_set_window_bounds(Element(), form_.Left(), form_.Top(), form_.ClientWidth(), form_.ClientHeight());
}

void WebFormPeer::CaptionChanged() { quiz_set_caption(Element(), form_.Caption().c_str()); }

void WebFormPeer::VisibleChanged() {
  if (form_.Visible()) ApplyTabOrder();
  quiz_set_window_visible(Element(), form_.Visible());
}

void WebFormPeer::EnabledChanged() { quiz_set_window_enabled(Element(), form_.Enabled()); }

void WebFormPeer::BringToFront() { quiz_bring_to_front(Element()); }

void WebFormPeer::Deliver(const PageEvent& event) {
  if (event.kind == PageEvent::Kind::CloseRequest) form_.CloseRequested();
}

void WebFormPeer::ApplyTabOrder() {
  // Tab follows the order of the elements in the page.
  for (TControl* control : form_.TabOrderList()) {
    if (auto* peer = dynamic_cast<PagePeer*>(control->Peer())) quiz_move_to_tab_position(peer->Element());
  }
}

template <class PeerKind>
void WebChildPeer<PeerKind>::BoundsChanged() {
  const TRect place = PlaceInParent(control_);
  quiz_set_control_bounds(Element(), place.left, place.top, place.width, place.height);
}

template <class PeerKind>
void WebChildPeer<PeerKind>::VisibleChanged() {
  quiz_set_control_visible(Element(), control_.Visible());
}

template <class PeerKind>
void WebChildPeer<PeerKind>::EnabledChanged() {
  quiz_set_control_enabled(Element(), control_.Enabled());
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
    : WebChildPeer(widgets, button), button_(button) {
  quiz_create_button(Element(), parent.Element(), button.Caption().c_str());
  MirrorControl();
}

void WebButtonPeer::CaptionChanged() { quiz_set_caption(Element(), button_.Caption().c_str()); }

void WebButtonPeer::Deliver(const PageEvent& event) {
  if (event.kind == PageEvent::Kind::Click) button_.Click();
}

WebLabelPeer::WebLabelPeer(WebWidgetSet& widgets, TLabel& label, PagePeer& parent)
    : WebChildPeer(widgets, label), label_(label) {
  quiz_create_label(Element(), parent.Element(), label.Caption().c_str());
  MirrorControl();
}

// A label that appears or changes in a showing window (the result line) is
// read out to screen reader users.
void WebLabelPeer::CaptionChanged() {
  quiz_set_caption(Element(), label_.Caption().c_str());
  quiz_announce(Element());
}

void WebLabelPeer::VisibleChanged() {
  WebChildPeer::VisibleChanged();
  quiz_announce(Element());
}

WebRadioGroupPeer::WebRadioGroupPeer(WebWidgetSet& widgets, TRadioGroup& group, PagePeer& parent)
    : WebChildPeer(widgets, group), group_(group) {
  quiz_create_radio_group(Element(), parent.Element(), group.Caption().c_str());
  MirrorControl();
  ItemsChanged();
}

void WebRadioGroupPeer::BoundsChanged() {
  WebChildPeer::BoundsChanged();
  LayoutChanged();
}

void WebRadioGroupPeer::CaptionChanged() { quiz_set_caption(Element(), group_.Caption().c_str()); }

void WebRadioGroupPeer::ItemsChanged() {
  quiz_clear_answers(Element());
  for (const std::string& item : group_.Items()) quiz_add_answer(Element(), item.c_str());
  LayoutChanged();
  ItemIndexChanged();
}

// The same answer elements move: the player's focus and choice stay on them.
void WebRadioGroupPeer::LayoutChanged() {
  const TPoint origin = group_.ClientOrigin();
  quiz_set_group_frame(Element(), origin.x, origin.y);
  const std::vector<TRect> places = group_.ItemBounds();
  for (int index = 0; index < static_cast<int>(places.size()); ++index) {
    const TRect& place = places[index];
    quiz_place_answer(Element(), index, place.left, place.top, place.width, place.height);
  }
}

void WebRadioGroupPeer::ItemIndexChanged() { quiz_check_answer(Element(), group_.ItemIndex()); }

void WebRadioGroupPeer::Deliver(const PageEvent& event) {
  if (event.kind == PageEvent::Kind::Choose) group_.ChooseItem(event.argument);
}

}  // namespace toolkit::web
