// The program's windows on the X display mutter runs Xwayland on, as any X
// client sees them.
#pragma once

#include <optional>
#include <string>

#include "screen_rectangle.h"

namespace desktop_e2e {

// Where the X server shows the client area of the shown top-level window
// titled `title`; nothing when there is none or the display does not answer.
std::optional<e2e::ScreenRectangle> XwaylandClientArea(const std::string& display_name,
                                                       const std::string& authority_file, const std::string& title);

}  // namespace desktop_e2e
