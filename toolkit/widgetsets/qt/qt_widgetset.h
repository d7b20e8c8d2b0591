// The Qt 6 Widgets widget set: real native windows on Linux desktops.
#pragma once

#include <memory>

#include "toolkit/widgetset.h"

namespace toolkit::qt {

// Starts Qt's application object; needs a reachable display (or
// QT_QPA_PLATFORM=offscreen).
std::unique_ptr<WidgetSet> CreateWidgetSet();

}  // namespace toolkit::qt
