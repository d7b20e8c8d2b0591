// The web page's program runs on the web widget set.
#include "web_widgetset.h"

namespace toolkit {

std::unique_ptr<WidgetSet> CreatePlatformWidgetSet(const std::vector<std::string>& /*arguments*/) {
  return std::make_unique<web::WebWidgetSet>();
}

}  // namespace toolkit
