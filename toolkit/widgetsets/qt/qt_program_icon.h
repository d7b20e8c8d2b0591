// The program's icon for every window of the Qt front end.
#pragma once

#include <QIcon>
#include <QSize>

namespace toolkit::qt {

// The largest size offered to the window system for a window's icon.
// Desktops draw a window's icon in title bars, task bars and window
// switchers at 16 to 64 pixels; launchers take bigger pictures from the
// icon theme the package installs. A window's icon reaches the X server as
// raw pixels before the window is mapped, and the 128- and 256-pixel images
// alone would be 320 KiB of them.
inline constexpr int kLargestWindowIconSize = 64;

// The icon group the program carries as its MAINICON resource (an .ico
// file): it offers the window system its sizes up to kLargestWindowIconSize
// and gives every size it holds when asked for one, each image decoded only
// then. A null icon when the program carries none.
QIcon ProgramIcon();

// Makes ProgramIcon() the icon of every window. A program without one keeps
// Qt's default.
void UseProgramIcon();

}  // namespace toolkit::qt
