// The Windows program's choice of front end. It reads no command line.
#include "win32_widgetset.h"

namespace toolkit {

std::unique_ptr<WidgetSet> CreatePlatformWidgetSet(const std::vector<std::string>& /*arguments*/) {
  return win32::CreateWidgetSet();
}

}  // namespace toolkit
