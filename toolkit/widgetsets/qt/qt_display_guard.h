// The Qt front end at its display's edges. Qt ends the process itself in
// three places: its application object's constructor gives up with qFatal
// (an abort) when its platform cannot start, a platform that started without
// a screen (linuxfb without a framebuffer) aborts at the first window, and
// its platform plugin calls exit() from inside the event loop when the
// connection to the display breaks (the server ended, the program's client
// was killed). The guard turns each, and any other qFatal, into the
// program's one line on standard error and the status 1.
#pragma once

#include <string>

namespace toolkit::qt {

class DisplayGuard {
 public:
  // Made before Qt's application object, whose start it watches.
  explicit DisplayGuard(std::string program_name);
  // Puts Qt's message handling and SIGPIPE back as they were.
  ~DisplayGuard();
  DisplayGuard(const DisplayGuard&) = delete;
  DisplayGuard& operator=(const DisplayGuard&) = delete;

  // Qt's application object stands: a platform without a screen ends the
  // program here; otherwise what Qt said while starting goes out as it would
  // have, and a lost display is watched for from now on.
  void Started();

  // Marks the time an event loop (the main one or a notice's) runs, in which
  // Qt may end the process on a lost display.
  class EventLoop {
   public:
    EventLoop();
    ~EventLoop();
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;
  };
};

}  // namespace toolkit::qt
