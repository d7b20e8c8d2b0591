// The web page's start: the program runs on the web widget set.
#include "toolkit/platform/program_end.h"
#include "web_widgetset.h"

namespace toolkit {

std::unique_ptr<WidgetSet> StartPlatform(const std::vector<std::string>& /*arguments*/) {
  auto widgets = std::make_unique<web::WebWidgetSet>();
  SetRunningProgram(widgets->ExecutablePath());
  return widgets;
}

}  // namespace toolkit
