// The modal notice of the Qt front end, opened so that no key is lost.
#pragma once

#include <QMessageBox>

namespace toolkit::qt {

// Shows `notice` and returns once the player has dismissed it. Keys meant
// for the program's other windows go to the notice, in the order typed:
// those typed while it opens (right after the click that opened it, before
// the window system has shown it and given it the focus), and those typed
// into a question window the player turned to while it is open. A click on
// another window turns back to the notice.
void RunNotice(QMessageBox& notice);

}  // namespace toolkit::qt
