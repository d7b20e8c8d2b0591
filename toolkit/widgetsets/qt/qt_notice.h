// The modal notice of the Qt front end, opened so that no key is lost.
#pragma once

#include <QMessageBox>

namespace toolkit::qt {

// Shows `notice` and returns once the player has dismissed it. Keys typed
// while it opens (right after the click that opened it, before the window
// system has shown it and given it the focus) go to it once it shows, in
// the order typed: Qt would hand them to the window behind it, which the
// notice blocks, and drop them.
void RunNotice(QMessageBox& notice);

}  // namespace toolkit::qt
