// The Windows program's choice of front end.
#include "win32_widgetset.h"

namespace toolkit {

std::unique_ptr<WidgetSet> CreatePlatformWidgetSet() { return win32::CreateWidgetSet(); }

}  // namespace toolkit
