// The start of programs linked for tests: they run on the in-memory widget set.
#include "headless_widgetset.h"
#include "toolkit/platform/program_end.h"

namespace toolkit {

std::unique_ptr<WidgetSet> StartPlatform(const std::vector<std::string>& /*arguments*/) {
  auto widgets = std::make_unique<headless::HeadlessWidgetSet>();
  SetRunningProgram(widgets->ExecutablePath());
  return widgets;
}

}  // namespace toolkit
