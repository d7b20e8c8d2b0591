// Keys an X server sends to a question window while the notice is open.
// The server sends each key to the window that has the input focus, and a
// window manager may give that to the question window for a moment (a click
// on it, the window switcher, a notice it does not focus when it maps);
// Qt drops keys sent to a window the notice blocks before any event filter
// sees them.
#pragma once

#include <QAbstractNativeEventFilter>

class QWidget;

namespace toolkit::qt {

// While it lives, each key the X server sends to another of the program's
// windows is addressed to the notice instead, so it keeps its place among
// the keys typed before and after it. Elsewhere than on X it does nothing.
class X11KeysToNotice : public QAbstractNativeEventFilter {
 public:
  explicit X11KeysToNotice(const QWidget& notice);
  ~X11KeysToNotice() override;
  X11KeysToNotice(const X11KeysToNotice&) = delete;
  X11KeysToNotice& operator=(const X11KeysToNotice&) = delete;

  bool nativeEventFilter(const QByteArray& event_type, void* message, qintptr* result) override;

 private:
  const QWidget& notice_;
};

}  // namespace toolkit::qt
