#include "qt_destroyed_windows.h"

#include <QApplication>
#include <QByteArray>
#include <QMetaObject>

#include "qt_peers.h"

// After the Qt headers: xcb's names are plain C.
#include <xcb/xcb.h>

namespace toolkit::qt {

namespace {

FormWindow* FormWindowWithId(xcb_window_t id) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* window = dynamic_cast<FormWindow*>(widget);
    if (window != nullptr && window->internalWinId() == id) return window;
  }
  return nullptr;
}

}  // namespace

bool DestroyedWindowWatch::nativeEventFilter(const QByteArray& event_type, void* message, qintptr* /*result*/) {
  if (event_type != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY) return false;
  // Qt destroys its own windows only after it has let go of them, so a
  // window that still has this id was destroyed by someone else.
  FormWindow* window = FormWindowWithId(reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window);
  if (window == nullptr) return false;
  // Outside Qt's handling of X events, which is no place to take down a
  // window; dropped if the window goes first.
  QMetaObject::invokeMethod(
      window, [window] { window->NativeWindowDestroyed(); }, Qt::QueuedConnection);
  return false;
}

}  // namespace toolkit::qt
