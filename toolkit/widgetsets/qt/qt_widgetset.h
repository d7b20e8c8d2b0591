// The Qt 6 Widgets widget set: real native windows on Linux desktops.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "toolkit/widgetset.h"

namespace toolkit::qt {

// Starts Qt's application object; needs a reachable display (or
// QT_QPA_PLATFORM=offscreen). `qt_arguments` are Qt's own command-line
// options (-platform, -display, -style, ...), read by Qt as it starts.
std::unique_ptr<WidgetSet> CreateWidgetSet(std::vector<std::string> qt_arguments = {});

}  // namespace toolkit::qt
