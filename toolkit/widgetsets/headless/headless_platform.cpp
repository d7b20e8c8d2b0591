// Programs linked for tests run on the in-memory widget set.
#include "headless_widgetset.h"

namespace toolkit {

std::unique_ptr<WidgetSet> CreatePlatformWidgetSet(const std::vector<std::string>& /*arguments*/) {
  return std::make_unique<headless::HeadlessWidgetSet>();
}

}  // namespace toolkit
