// The Qt 6 Widgets widget set: real native windows on Linux desktops.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "toolkit/platform/widgetset.h"

namespace toolkit::qt {

// Starts Qt's application object; needs a reachable display (or
// QT_QPA_PLATFORM=offscreen). `qt_arguments` are Qt's own command-line
// options (-platform, -display, -style, ...), read by Qt as it starts.
// `desktop_file_id` names the program's desktop entry (without ".desktop"):
// the windows carry it, so that a desktop shows them under the entry's name
// and icon, and ends the entry's start-up notification when the first shows.
std::unique_ptr<WidgetSet> CreateWidgetSet(std::vector<std::string> qt_arguments = {},
                                           const std::string& desktop_file_id = {});

}  // namespace toolkit::qt
