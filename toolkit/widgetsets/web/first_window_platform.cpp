// The build-time run of the program that writes its first window as the
// page's markup (form_markup.h): the very program and descriptions, on the
// in-memory widget set, whose event loop prints the main window as shown
// and returns.
#include <iostream>

#include "form_markup.h"
#include "headless_widgetset.h"

namespace toolkit {

namespace {

class FirstWindowMarkup : public headless::HeadlessWidgetSet {
 public:
  void RunLoop() override { std::cout << web::FormMarkup(*Application->MainForm()); }
};

}  // namespace

std::unique_ptr<WidgetSet> CreatePlatformWidgetSet(const std::vector<std::string>& /*arguments*/) {
  return std::make_unique<FirstWindowMarkup>();
}

}  // namespace toolkit
