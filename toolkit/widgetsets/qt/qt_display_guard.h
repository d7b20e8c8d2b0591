// The Qt front end at its display's edges. Qt ends the process itself in
// three places: its application object's constructor gives up with qFatal
// (an abort) when its platform cannot start, a platform that started without
// a screen (linuxfb without a framebuffer) aborts at the first window, and
// its platform plugin calls exit() from inside the event loop when the
// connection to the display breaks (the server ended, the program's client
// was killed). The guard reports each, and any other qFatal, to the
// program's end (toolkit/platform/program_end.h). A lost display is told by the
// connection's own state, not by what Qt says about it.
#pragma once

#include <functional>

namespace toolkit::qt {

class DisplayGuard {
 public:
  // Made before Qt's application object, whose start it watches.
  DisplayGuard();
  // Puts Qt's message handling and SIGPIPE back as they were.
  ~DisplayGuard();
  DisplayGuard(const DisplayGuard&) = delete;
  DisplayGuard& operator=(const DisplayGuard&) = delete;

  // Qt's application object stands: a platform without a screen ends the
  // program here; otherwise what Qt said while starting goes out as it would
  // have, and a lost display is watched for from now on.
  void Started();
};

// Runs one of Qt's event loops (the main one, a dialog's or a notice's exec(),
// a QEventLoop): Qt may end the process from inside any of them when the
// display is lost, and the guard must know that one runs. Every exec() of
// the program goes through here.
int RunEventLoop(const std::function<int()>& loop);

}  // namespace toolkit::qt
