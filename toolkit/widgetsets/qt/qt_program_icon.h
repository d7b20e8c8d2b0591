// The program's icon for every window of the Qt front end.
#pragma once

namespace toolkit::qt {

// Reads the icon group the program carries as its MAINICON resource (an .ico
// file, every size it holds) and makes it the icon of every window. A program
// without one keeps Qt's default.
void UseProgramIcon();

}  // namespace toolkit::qt
