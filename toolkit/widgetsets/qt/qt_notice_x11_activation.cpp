#include "qt_notice_x11_activation.h"

#include <QApplication>
#include <QByteArray>
#include <QWidget>
#include <QWindow>
#include <QtGui/qpa/qplatformnativeinterface.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

// After the Qt headers: xcb's names are plain C.
#include <xcb/xcb.h>

namespace toolkit::qt {

namespace {

// _NET_ACTIVE_WINDOW's source indication: a pager or task bar, which window
// managers take as the player's own choice.
constexpr std::uint32_t kSourcePager = 2;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply != nullptr ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The time of the player's latest press or key, as Qt keeps it.
std::uint32_t LatestUserTime() {
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  if (native == nullptr) return XCB_CURRENT_TIME;
  return static_cast<std::uint32_t>(
      reinterpret_cast<std::uintptr_t>(native->nativeResourceForIntegration("appusertime")));
}

}  // namespace

X11NoticeActivation::X11NoticeActivation(const QWidget& notice) : notice_(notice) {
  qApp->installNativeEventFilter(this);
}

X11NoticeActivation::~X11NoticeActivation() { qApp->removeNativeEventFilter(this); }

bool X11NoticeActivation::nativeEventFilter(const QByteArray& event_type, void* message, qintptr* /*result*/) {
  if (event_type != "xcb_generic_event_t") return false;
  auto* event = static_cast<xcb_generic_event_t*>(message);
  if ((event->response_type & ~0x80) != XCB_FOCUS_IN) return false;
  const auto* focus = reinterpret_cast<xcb_focus_in_event_t*>(event);
  // The keyboard handed to the window itself, not a grab's coming and going
  // or the pointer's window. It comes once the window manager has made the
  // window active: asked any sooner (on the press itself), the notice would
  // lose again to the window manager's own answer to the click.
  if (focus->event != static_cast<xcb_window_t>(notice_.internalWinId()) && focus->mode == XCB_NOTIFY_MODE_NORMAL &&
      focus->detail != XCB_NOTIFY_DETAIL_POINTER && focus->detail != XCB_NOTIFY_DETAIL_INFERIOR) {
    Activate(LatestUserTime(), focus->event);
  }
  return false;
}

void X11NoticeActivation::Activate(std::uint32_t time, std::uint32_t from) const {
  const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  QWindow* window = notice_.windowHandle();
  if (x11 == nullptr || native == nullptr || window == nullptr || !notice_.isVisible()) return;
  xcb_connection_t* connection = x11->connection();
  auto* screen = static_cast<xcb_screen_t*>(native->nativeResourceForWindow("screen", window));
  if (connection == nullptr || screen == nullptr) return;
  const xcb_atom_t active_window = Atom(connection, "_NET_ACTIVE_WINDOW");
  if (active_window == XCB_ATOM_NONE) return;
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = static_cast<xcb_window_t>(notice_.internalWinId());
  request.type = active_window;
  request.data.data32[0] = kSourcePager;
  request.data.data32[1] = time;
  request.data.data32[2] = from;
  xcb_send_event(connection, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&request));
  xcb_flush(connection);
}

}  // namespace toolkit::qt
