#include "web_widgetset.h"

#include "web_peers.h"

namespace toolkit::web {

PagePeer::PagePeer(WebWidgetSet& widgets) : widgets_(widgets), element_(widgets.Register(*this)) {}

PagePeer::~PagePeer() {
  page::Remove(element_);
  widgets_.Unregister(element_);
}

int WebWidgetSet::Register(PagePeer& peer) {
  const int element = next_element_++;
  peers_.emplace(element, &peer);
  return element;
}

void WebWidgetSet::Unregister(int element) { peers_.erase(element); }

std::string WebWidgetSet::ExecutablePath() const { return page::ProgramUrl(); }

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
    const page::Event event = page::NextEvent();
    // Input for an element whose control is gone has nobody to reach.
    if (const auto peer = peers_.find(event.element); peer != peers_.end()) peer->second->Deliver(event);
  }
}

void WebWidgetSet::ShowMessage(std::string_view title, std::string_view text) { page::ShowNotice(title, text); }

TSize WebWidgetSet::MeasureText(std::string_view text) const { return page::MeasureText(text); }

void WebWidgetSet::ReportFatalError(std::string_view title, std::string_view message) {
  page::ShowFatalError(title, message);
}

}  // namespace toolkit::web
