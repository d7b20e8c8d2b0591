// Program windows that another X client destroyed (`xdotool windowclose`,
// a window manager gone wrong). Qt does not notice: it would go on drawing
// into, hiding and later showing a window that no longer exists, and the
// program would run on with no window to close.
#pragma once

#include <QAbstractNativeEventFilter>

namespace toolkit::qt {

// Installed on Qt's application object when it runs on X. A destroyed
// window counts as closed through its frame (FormWindow::NativeWindowDestroyed).
class DestroyedWindowWatch : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& event_type, void* message, qintptr* result) override;
};

}  // namespace toolkit::qt
