#include "web_widgetset.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "web_peers.h"

// The page's side of each call is the function of page/widgets.js it names.
// Texts cross as zero-terminated UTF-8.
EM_ASYNC_JS(int, quiz_next_event, (int* element, int* argument), {
  const event = await QuizWidgets.nextEvent();
  HEAP32[element >> 2] = event.element;
  HEAP32[argument >> 2] = event.argument;
  return event.kind;
});
EM_JS(void, quiz_remove, (int id), { QuizWidgets.remove(id); });
EM_ASYNC_JS(void, quiz_let_page_run, (), {
  await new Promise((resolve) => setTimeout(resolve, 0));
});
EM_ASYNC_JS(void, quiz_show_notice, (const char* title, const char* text), {
  await QuizWidgets.showNotice(UTF8ToString(title), UTF8ToString(text));
});
EM_JS(void, quiz_show_fatal_error, (const char* title, const char* message), {
  QuizWidgets.showFatalError(UTF8ToString(title), UTF8ToString(message));
});
EM_JS(void, quiz_measure_text, (const char* text, int* width, int* height), {
  const size = QuizWidgets.measureText(UTF8ToString(text));
  HEAP32[width >> 2] = size.width;
  HEAP32[height >> 2] = size.height;
});
EM_JS(char*, quiz_program_url, (), {
  const url = new URL(Module['thisProgram'], document.baseURI).href;
  const size = lengthBytesUTF8(url) + 1;
  const buffer = _malloc(size);
  stringToUTF8(url, buffer, size);
  return buffer;
});

namespace toolkit::web {

PagePeer::PagePeer(WebWidgetSet& widgets) : widgets_(widgets), element_(widgets.Register(*this)) {}

PagePeer::~PagePeer() {
  if (made_) quiz_remove(element_);
  widgets_.Unregister(element_);
}

void PagePeer::Make() {
  if (made_) return;
  made_ = true;
  MakeElement();
}

int WebWidgetSet::Register(PagePeer& peer) {
  const int element = next_element_++;
  peers_.emplace(element, &peer);
  return element;
}

void WebWidgetSet::Unregister(int element) { peers_.erase(element); }

std::string WebWidgetSet::ExecutablePath() const {
  const std::unique_ptr<char, decltype(&std::free)> url(quiz_program_url(), &std::free);
  return url.get();
}

std::unique_ptr<FormPeer> WebWidgetSet::CreateFormPeer(TForm& form) {
  return std::make_unique<WebFormPeer>(*this, form);
}

std::unique_ptr<ControlPeer> WebWidgetSet::CreateButtonPeer(TButton& button, ControlPeer& parent) {
  return std::make_unique<WebButtonPeer>(*this, button, dynamic_cast<PagePeer&>(parent));
}

std::unique_ptr<ControlPeer> WebWidgetSet::CreateLabelPeer(TLabel& label, ControlPeer& parent) {
  return std::make_unique<WebLabelPeer>(*this, label, dynamic_cast<PagePeer&>(parent));
}

std::unique_ptr<RadioGroupPeer> WebWidgetSet::CreateRadioGroupPeer(TRadioGroup& group, ControlPeer& parent) {
  return std::make_unique<WebRadioGroupPeer>(*this, group, dynamic_cast<PagePeer&>(parent));
}

void WebWidgetSet::RunLoop() {
  while (!quit_) {
    PageEvent event{};
    event.kind = static_cast<PageEvent::Kind>(quiz_next_event(&event.element, &event.argument));
    // Input for an element whose control is gone has nobody to reach.
    if (const auto peer = peers_.find(event.element); peer != peers_.end()) peer->second->Deliver(event);
  }
}

void WebWidgetSet::BetweenStartSteps() { quiz_let_page_run(); }

// The page's notice covers every window; which owns it changes nothing.
void WebWidgetSet::ShowMessage(const TForm* /*owner*/, std::string_view title, std::string_view text) {
  quiz_show_notice(std::string(title).c_str(), std::string(text).c_str());
}

TSize WebWidgetSet::MeasureText(std::string_view text) const {
  TSize size;
  quiz_measure_text(std::string(text).c_str(), &size.width, &size.height);
  return size;
}

void WebWidgetSet::ReportFatalError(std::string_view title, std::string_view message) {
  quiz_show_fatal_error(std::string(title).c_str(), std::string(message).c_str());
}

}  // namespace toolkit::web
