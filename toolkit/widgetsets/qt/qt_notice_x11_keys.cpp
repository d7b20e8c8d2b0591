#include "qt_notice_x11_keys.h"

#include <QApplication>
#include <QByteArray>
#include <QWidget>

// After the Qt headers: xcb's names are plain C.
#include <xcb/xcb.h>

namespace toolkit::qt {

X11KeysToNotice::X11KeysToNotice(const QWidget& notice) : notice_(notice) { qApp->installNativeEventFilter(this); }

X11KeysToNotice::~X11KeysToNotice() { qApp->removeNativeEventFilter(this); }

bool X11KeysToNotice::nativeEventFilter(const QByteArray& event_type, void* message, qintptr* /*result*/) {
  if (event_type != "xcb_generic_event_t") return false;
  auto* event = static_cast<xcb_generic_event_t*>(message);
  const auto type = event->response_type & ~0x80;
  if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) return false;
  // A release has the press's layout. Qt finds the key's window by this
  // field once the filters are through.
  auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
  key->event = static_cast<xcb_window_t>(notice_.internalWinId());
  return false;
}

}  // namespace toolkit::qt
