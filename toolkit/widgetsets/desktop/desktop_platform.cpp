// The Linux program's choice of front end.
#include "qt_widgetset.h"

namespace toolkit {

std::unique_ptr<WidgetSet> CreatePlatformWidgetSet() { return qt::CreateWidgetSet(); }

}  // namespace toolkit
