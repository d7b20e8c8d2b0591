// The program's icon for every window of the Qt front end.
#pragma once

namespace toolkit::qt {

// Makes the icon group the program carries as its MAINICON resource (an .ico
// file) the icon of every window. The window system is offered the sizes up
// to 64 pixels; every size the file holds is there when asked for, each
// image decoded only then. A program without one keeps Qt's default.
void UseProgramIcon();

}  // namespace toolkit::qt
