#include "web_widgetset.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "web_peers.h"

// The page's side of each call is the function of page/widgets.js it names.
// Texts cross as zero-terminated UTF-8.
// The calls' bodies are the page's JavaScript, laid out as such.
// clang-format off
EM_ASYNC_JS(int, page_next_event, (int* element, int* argument), {
  const event = await PageWidgets.nextEvent();
  HEAP32[element >> 2] = event.element;
  HEAP32[argument >> 2] = event.argument;
  return event.kind;
});
EM_JS(void, page_remove, (int id), { PageWidgets.remove(id); });
EM_ASYNC_JS(void, page_let_browser_run, (), {
  await new Promise((resolve) => setTimeout(resolve, 0));
});
EM_ASYNC_JS(void, page_show_notice, (const char* title, const char* text), {
  await PageWidgets.showNotice(UTF8ToString(title), UTF8ToString(text));
});
EM_JS(void, page_show_fatal_error, (const char* title, const char* message), {
  PageWidgets.showFatalError(UTF8ToString(title), UTF8ToString(message));
});
EM_JS(void, page_measure_text, (const char* text, int* width, int* height), {
  const size = PageWidgets.measureText(UTF8ToString(text));
  HEAP32[width >> 2] = size.width;
  HEAP32[height >> 2] = size.height;
});
EM_JS(char*, page_program_url, (), {
  const url = new URL(Module['thisProgram'], document.baseURI).href;
  const size = lengthBytesUTF8(url) + 1;
  const buffer = _malloc(size);
  stringToUTF8(url, buffer, size);
  return buffer;
});
// clang-format on

namespace toolkit::web {

PagePeer::PagePeer(WebWidgetSet& widgets, const TControl& control)
    : widgets_(widgets), element_(widgets.Register(*this)), entry_(widgets.peers_of_controls_, control, *this) {}

PagePeer::~PagePeer() {
  page_remove(element_);
  widgets_.Unregister(element_);
}

int WebWidgetSet::Register(PagePeer& peer) {
  const int element = next_element_++;
  peers_.emplace(element, &peer);
  return element;
}

void WebWidgetSet::Unregister(int element) { peers_.erase(element); }

std::string WebWidgetSet::ExecutablePath() const {
  const std::unique_ptr<char, decltype(&std::free)> url(page_program_url(), &std::free);
  return url.get();
}

std::unique_ptr<FormPeer> WebWidgetSet::CreateFormPeer(TForm& form) {
  return std::make_unique<WebFormPeer>(*this, form);
}

// The core makes a child's peer after its parent's, so the parent's own
// peer is there.
std::unique_ptr<ButtonPeer> WebWidgetSet::CreateButtonPeer(TButton& button, ControlPeer& /*parent*/) {
  return std::make_unique<WebButtonPeer>(*this, button, *PeerOf(*button.Parent()));
}

std::unique_ptr<LabelPeer> WebWidgetSet::CreateLabelPeer(TLabel& label, ControlPeer& /*parent*/) {
  return std::make_unique<WebLabelPeer>(*this, label, *PeerOf(*label.Parent()));
}

std::unique_ptr<RadioGroupPeer> WebWidgetSet::CreateRadioGroupPeer(TRadioGroup& group, ControlPeer& /*parent*/) {
  return std::make_unique<WebRadioGroupPeer>(*this, group, *PeerOf(*group.Parent()));
}

void WebWidgetSet::RunLoop() {
  while (!quit_) {
    PageEvent event{};
    event.kind = static_cast<PageEvent::Kind>(page_next_event(&event.element, &event.argument));
    // Input for an element whose control is gone has nobody to reach.
    if (const auto peer = peers_.find(event.element); peer != peers_.end()) peer->second->Deliver(event);
  }
}

void WebWidgetSet::BetweenStartSteps() { page_let_browser_run(); }

// The page's notice covers every window; which owns it changes nothing.
void WebWidgetSet::ShowMessage(const TForm* /*owner*/, std::string_view title, std::string_view text) {
  page_show_notice(std::string(title).c_str(), std::string(text).c_str());
}

TSize WebWidgetSet::MeasureText(std::string_view text) const {
  TSize size;
  page_measure_text(std::string(text).c_str(), &size.width, &size.height);
  return size;
}

void WebWidgetSet::ReportFatalError(std::string_view title, std::string_view message) {
  page_show_fatal_error(std::string(title).c_str(), std::string(message).c_str());
}

}  // namespace toolkit::web
