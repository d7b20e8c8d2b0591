#include "qt_notice_wayland.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qpa/qplatformnativeinterface.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "gtk-shell-client-protocol.h"
#include "xdg-activation-v1-client-protocol.h"
#include "xdg-dialog-v1-client-protocol.h"

namespace toolkit::qt {

namespace {

// The versions whose events the listeners below take.
constexpr std::uint32_t kGtkShellVersion = 4;
constexpr std::uint32_t kSeatVersion = 3;

template <typename Proxy>
Proxy* Bind(wl_registry* registry, std::uint32_t name, const wl_interface* interface, std::uint32_t version) {
  return static_cast<Proxy*>(wl_registry_bind(registry, name, interface, version));
}

void* ResourceOf(const char* resource, QWindow* window) {
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  if (native == nullptr) return nullptr;
  return window != nullptr ? native->nativeResourceForWindow(resource, window)
                           : native->nativeResourceForIntegration(resource);
}

}  // namespace

// Everything lives on a queue of its own, so Qt never dispatches the events
// meant for these objects, and they never dispatch Qt's.
struct WaylandNotice::Connection {
  wl_display* display = nullptr;
  wl_event_queue* queue = nullptr;
  wl_display* wrapped_display = nullptr;
  wl_registry* registry = nullptr;
  gtk_shell1* gtk_shell = nullptr;
  std::uint32_t gtk_shell_version = 0;
  xdg_wm_dialog_v1* dialogs = nullptr;
  xdg_activation_v1* activation = nullptr;
  wl_seat* seat = nullptr;
  std::uint32_t seat_capabilities = 0;
  wl_pointer* pointer = nullptr;
  wl_keyboard* keyboard = nullptr;
  // The serial of the player's latest press or of the keyboard's latest
  // arrival: what a compositor checks an activation request against.
  std::optional<std::uint32_t> last_serial;
  gtk_surface1* gtk_surface = nullptr;
  xdg_dialog_v1* dialog = nullptr;
  QWindow* notice_window = nullptr;

  ~Connection() {
    if (dialog != nullptr) xdg_dialog_v1_destroy(dialog);
    if (gtk_surface != nullptr) {
      if (gtk_shell_version >= GTK_SURFACE1_RELEASE_SINCE_VERSION) {
        gtk_surface1_release(gtk_surface);
      } else {
        gtk_surface1_destroy(gtk_surface);
      }
    }
    if (pointer != nullptr) wl_pointer_release(pointer);
    if (keyboard != nullptr) wl_keyboard_release(keyboard);
    // The seat's release request is newer than the version bound.
    if (seat != nullptr) wl_seat_destroy(seat);
    if (activation != nullptr) xdg_activation_v1_destroy(activation);
    if (dialogs != nullptr) xdg_wm_dialog_v1_destroy(dialogs);
    if (gtk_shell != nullptr) gtk_shell1_destroy(gtk_shell);
    if (registry != nullptr) wl_registry_destroy(registry);
    if (wrapped_display != nullptr) wl_proxy_wrapper_destroy(wrapped_display);
    if (display != nullptr) wl_display_flush(display);
    if (queue != nullptr) wl_event_queue_destroy(queue);
  }

  bool Roundtrip() const { return wl_display_roundtrip_queue(display, queue) >= 0; }
};

namespace {

using Connection = WaylandNotice::Connection;

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version) {
  auto& c = *static_cast<Connection*>(data);
  if (std::strcmp(interface, gtk_shell1_interface.name) == 0) {
    c.gtk_shell_version = std::min(version, kGtkShellVersion);
    c.gtk_shell = Bind<gtk_shell1>(registry, name, &gtk_shell1_interface, c.gtk_shell_version);
  } else if (std::strcmp(interface, xdg_wm_dialog_v1_interface.name) == 0) {
    c.dialogs = Bind<xdg_wm_dialog_v1>(registry, name, &xdg_wm_dialog_v1_interface, 1);
  } else if (std::strcmp(interface, xdg_activation_v1_interface.name) == 0) {
    c.activation = Bind<xdg_activation_v1>(registry, name, &xdg_activation_v1_interface, 1);
  } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && c.seat == nullptr && version >= kSeatVersion) {
    c.seat = Bind<wl_seat>(registry, name, &wl_seat_interface, kSeatVersion);
  }
}

void OnGlobalRemoved(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

const wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemoved};

void NoGtkShellEvent(void* /*data*/, gtk_shell1* /*shell*/, std::uint32_t /*capabilities*/) {}
const gtk_shell1_listener kGtkShellListener = {NoGtkShellEvent};

void NoGtkSurfaceEvent(void* /*data*/, gtk_surface1* /*surface*/, wl_array* /*states*/) {}
const gtk_surface1_listener kGtkSurfaceListener = {NoGtkSurfaceEvent, NoGtkSurfaceEvent};

void OnSeatCapabilities(void* data, wl_seat* /*seat*/, std::uint32_t capabilities) {
  static_cast<Connection*>(data)->seat_capabilities = capabilities;
}
void OnSeatName(void* /*data*/, wl_seat* /*seat*/, const char* /*name*/) {}
const wl_seat_listener kSeatListener = {OnSeatCapabilities, OnSeatName};

void RememberSerial(void* data, std::uint32_t serial) { static_cast<Connection*>(data)->last_serial = serial; }

void OnPointerEnter(void* /*data*/, wl_pointer* /*pointer*/, std::uint32_t /*serial*/, wl_surface* /*surface*/,
                    wl_fixed_t /*x*/, wl_fixed_t /*y*/) {}
void OnPointerLeave(void* /*data*/, wl_pointer* /*pointer*/, std::uint32_t /*serial*/, wl_surface* /*surface*/) {}
void OnPointerMotion(void* /*data*/, wl_pointer* /*pointer*/, std::uint32_t /*time*/, wl_fixed_t /*x*/,
                     wl_fixed_t /*y*/) {}
void OnPointerButton(void* data, wl_pointer* /*pointer*/, std::uint32_t serial, std::uint32_t /*time*/,
                     std::uint32_t /*button*/, std::uint32_t state) {
  if (state == WL_POINTER_BUTTON_STATE_PRESSED) RememberSerial(data, serial);
}
void OnPointerAxis(void* /*data*/, wl_pointer* /*pointer*/, std::uint32_t /*time*/, std::uint32_t /*axis*/,
                   wl_fixed_t /*value*/) {}
// Those after the seat's version are never sent.
const wl_pointer_listener kPointerListener = {.enter = OnPointerEnter,
                                              .leave = OnPointerLeave,
                                              .motion = OnPointerMotion,
                                              .button = OnPointerButton,
                                              .axis = OnPointerAxis,
                                              .frame = [](void*, wl_pointer*) {},
                                              .axis_source = [](void*, wl_pointer*, std::uint32_t) {},
                                              .axis_stop = [](void*, wl_pointer*, std::uint32_t, std::uint32_t) {},
                                              .axis_discrete = [](void*, wl_pointer*, std::uint32_t, std::int32_t) {},
                                              .axis_value120 = [](void*, wl_pointer*, std::uint32_t, std::int32_t) {}};

void OnKeymap(void* /*data*/, wl_keyboard* /*keyboard*/, std::uint32_t /*format*/, std::int32_t fd,
              std::uint32_t /*size*/) {
  close(fd);
}
void OnKeyboardEnter(void* data, wl_keyboard* /*keyboard*/, std::uint32_t serial, wl_surface* /*surface*/,
                     wl_array* /*keys*/) {
  RememberSerial(data, serial);
}
void OnKeyboardLeave(void* /*data*/, wl_keyboard* /*keyboard*/, std::uint32_t /*serial*/, wl_surface* /*surface*/) {}
void OnKey(void* data, wl_keyboard* /*keyboard*/, std::uint32_t serial, std::uint32_t /*time*/, std::uint32_t /*key*/,
           std::uint32_t state) {
  if (state == WL_KEYBOARD_KEY_STATE_PRESSED) RememberSerial(data, serial);
}
void OnModifiers(void* /*data*/, wl_keyboard* /*keyboard*/, std::uint32_t /*serial*/, std::uint32_t /*depressed*/,
                 std::uint32_t /*latched*/, std::uint32_t /*locked*/, std::uint32_t /*group*/) {}
const wl_keyboard_listener kKeyboardListener = {.keymap = OnKeymap,
                                                .enter = OnKeyboardEnter,
                                                .leave = OnKeyboardLeave,
                                                .key = OnKey,
                                                .modifiers = OnModifiers,
                                                .repeat_info = [](void*, wl_keyboard*, std::int32_t, std::int32_t) {}};

void OnToken(void* data, xdg_activation_token_v1* /*token*/, const char* token) {
  *static_cast<std::string*>(data) = token;
}
const xdg_activation_token_v1_listener kTokenListener = {OnToken};

}  // namespace

// The compositor hears that the notice is modal with its first frame, and
// so places it as a dialog when it first shows. Not before: mutter moves the
// keyboard from the question window as soon as it hears, and a key typed
// meanwhile would reach neither window.
struct WaylandNotice::FirstFrameWatch : QObject {
  FirstFrameWatch(QWindow& watched, Connection& c) : window(watched), connection(c) {
    if (window.isExposed()) {
      TellModal();
    } else {
      window.installEventFilter(this);
    }
  }

  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (receiver == &window && event->type() == QEvent::Expose && window.isExposed()) TellModal();
    return false;
  }

  void TellModal() {
    if (told) return;
    told = true;
    if (connection.gtk_surface != nullptr) gtk_surface1_set_modal(connection.gtk_surface);
    if (connection.dialog != nullptr) xdg_dialog_v1_set_modal(connection.dialog);
  }

  QWindow& window;
  Connection& connection;
  bool told = false;
};

WaylandNotice::WaylandNotice(QWidget& notice) {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
  QWindow* window = notice.windowHandle();
  auto* display = static_cast<wl_display*>(ResourceOf("wl_display", nullptr));
  auto* surface = static_cast<wl_surface*>(ResourceOf("surface", window));
  if (display == nullptr || surface == nullptr) return;
  auto c = std::make_unique<Connection>();
  c->display = display;
  c->notice_window = window;
  c->queue = wl_display_create_queue(display);
  c->wrapped_display = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(c->wrapped_display), c->queue);
  c->registry = wl_display_get_registry(c->wrapped_display);
  wl_registry_add_listener(c->registry, &kRegistryListener, c.get());
  if (!c->Roundtrip()) return;

  // A modal dialog of its parent: GNOME's compositor learns it through its
  // own shell extension, newer compositors through the shared one.
  if (c->gtk_shell != nullptr) {
    gtk_shell1_add_listener(c->gtk_shell, &kGtkShellListener, c.get());
    c->gtk_surface = gtk_shell1_get_gtk_surface(c->gtk_shell, surface);
    gtk_surface1_add_listener(c->gtk_surface, &kGtkSurfaceListener, c.get());
  }
  if (auto* toplevel = static_cast<xdg_toplevel*>(ResourceOf("xdg_toplevel", window));
      c->dialogs != nullptr && toplevel != nullptr) {
    c->dialog = xdg_wm_dialog_v1_get_xdg_dialog(c->dialogs, toplevel);
  }
  first_frame_ = std::make_unique<FirstFrameWatch>(*window, *c);
  // The player's presses and the keyboard's arrivals, heard beside Qt, for
  // the serial an activation request names.
  if (c->activation != nullptr && c->seat != nullptr) {
    wl_seat_add_listener(c->seat, &kSeatListener, c.get());
    if (c->Roundtrip()) {
      if ((c->seat_capabilities & WL_SEAT_CAPABILITY_POINTER) != 0) {
        c->pointer = wl_seat_get_pointer(c->seat);
        wl_pointer_add_listener(c->pointer, &kPointerListener, c.get());
      }
      if ((c->seat_capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0) {
        c->keyboard = wl_seat_get_keyboard(c->seat);
        wl_keyboard_add_listener(c->keyboard, &kKeyboardListener, c.get());
      }
    }
  }
  wl_display_flush(display);
  connection_ = std::move(c);
}

WaylandNotice::~WaylandNotice() = default;

bool WaylandNotice::CanActivate() const { return connection_ != nullptr && connection_->activation != nullptr; }

void WaylandNotice::Activate(QWindow& from) {
  if (!CanActivate()) return;
  Connection& c = *connection_;
  // The player may have dismissed the notice a moment ago, and Qt destroyed
  // its surface with it: a request naming that surface would make the
  // compositor close the program's connection. Its surface is asked of Qt
  // each time, and nothing is asked for a notice no longer shown.
  auto* notice_surface =
      c.notice_window->isVisible() ? static_cast<wl_surface*>(ResourceOf("surface", c.notice_window)) : nullptr;
  if (notice_surface == nullptr) return;
  // The press that led here came in with Qt's events; the copy of it meant
  // for this side's pointer waits in this queue.
  wl_display_dispatch_queue_pending(c.display, c.queue);
  xdg_activation_token_v1* request = xdg_activation_v1_get_activation_token(c.activation);
  std::string token;
  xdg_activation_token_v1_add_listener(request, &kTokenListener, &token);
  if (c.last_serial.has_value() && c.seat != nullptr)
    xdg_activation_token_v1_set_serial(request, *c.last_serial, c.seat);
  if (auto* surface = static_cast<wl_surface*>(ResourceOf("surface", &from)); surface != nullptr) {
    xdg_activation_token_v1_set_surface(request, surface);
  }
  const QString app_id = QGuiApplication::desktopFileName();
  if (!app_id.isEmpty()) xdg_activation_token_v1_set_app_id(request, app_id.toUtf8().constData());
  xdg_activation_token_v1_commit(request);
  // The compositor answers a committed request at once.
  if (c.Roundtrip() && !token.empty()) xdg_activation_v1_activate(c.activation, token.c_str(), notice_surface);
  xdg_activation_token_v1_destroy(request);
  wl_display_flush(c.display);
}

}  // namespace toolkit::qt
