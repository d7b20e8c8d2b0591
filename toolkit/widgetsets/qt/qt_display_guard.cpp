#include "qt_display_guard.h"

#include <QGuiApplication>
#include <QString>
#include <QtGui/qguiapplication_platform.h>
#include <QtGui/qpa/qplatformnativeinterface.h>
#include <wayland-client-core.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "qt_platform_failure.h"
#include "toolkit/platform/running_program.h"
#include "toolkit/platform/program_end.h"
#include "toolkit/platform/translation.h"

// Xlib's macros (Bool, Status, CursorShape...) clash with Qt's names: it
// comes after every Qt header.
#include <X11/Xlib.h>
#include <xcb/xcb.h>

namespace toolkit::qt {

namespace {

struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};

struct GuardState {
  bool active = false;
  bool starting = false;
  std::atomic<int> event_loops = 0;
  std::string display;  // "the X display ':0'", for the lost-connection line
  // The connection in use, whose state tells whether it broke: one of them,
  // or neither on other platforms.
  xcb_connection_t* x11 = nullptr;
  wl_display* wayland = nullptr;
  std::vector<HeldMessage> held;
  QtMessageHandler previous_handler = nullptr;
  void (*previous_sigpipe)(int) = SIG_DFL;
};

GuardState g_guard;

// What Qt said while its platform started, in order.
QStringList SaidWhileStarting() {
  QStringList said;
  for (const HeldMessage& message : g_guard.held) said << message.text;
  return said;
}

// Qt gave up inside its application object's constructor.
std::string PlatformCannotStart(const QString& fatal_text) {
  const std::string platform = Environment("QT_QPA_PLATFORM");
  const std::string what_failed = platform.empty() ? Tr("Qt cannot start on this display")
                                                   : Fill(Tr("Qt cannot start its platform '%s'"), {platform});
  return PlatformFailureLine(what_failed, FailureReason(SaidWhileStarting() << fatal_text),
                             QString::fromStdString(platform));
}

// Qt's platform started but found no screen (linuxfb without a framebuffer,
// say); Qt would abort at the first window.
std::string PlatformWithoutScreen() {
  const QString platform = QGuiApplication::platformName();
  return PlatformFailureLine(Fill(Tr("Qt's platform '%s' offers no screen"), {platform.toStdString()}),
                             FailureReason(SaidWhileStarting()), platform);
}

// Qt gave up while the program ran.
std::string QtGaveUp(const QString& fatal_text) {
  return Fill(Tr("Qt failed on its platform '%s' (%s); start the program again"),
              {QGuiApplication::platformName().toStdString(), FailureReason({fatal_text}).toStdString()});
}

// Qt's platform plugins end the process when the connection to the display
// breaks: with exit() on X, with _exit() from the event thread on Wayland.
// The connection itself says that it broke, before Qt does.
bool DisplayConnectionBroken() {
  if (g_guard.x11 != nullptr) return xcb_connection_has_error(g_guard.x11) != 0;
  if (g_guard.wayland != nullptr) return wl_display_get_error(g_guard.wayland) != 0;
  return false;
}

// Nothing is torn down: the display is gone, so there is nothing left to tidy
// on it, and the program keeps no files or terminal state that need putting
// back.
[[noreturn]] void EndOnLostDisplay() { toolkit::EndOnLostDisplay(g_guard.display); }

// Xlib, which Qt's X plugin also uses, ends the process on a broken
// connection with its own two lines unless told otherwise.
int EndOnXlibConnectionError(Display* /*display*/) { EndOnLostDisplay(); }

void HandleQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (g_guard.starting) {
    if (type == QtFatalMsg) {
      // Inside QApplication's constructor: nothing stands yet that could be
      // torn down, and returning would abort.
      EndAtOnce(PlatformCannotStart(text));
    }
    g_guard.held.push_back({type, context.category != nullptr ? context.category : "", text});
    return;
  }
  if (type == QtFatalMsg) {
    // Returning would abort, with a core dump; the display is not to be
    // trusted now.
    EndAtOnce(QtGaveUp(text));
  }
  // Qt's warnings about requests that failed because the display went away
  // (a shared-memory segment it could not create, ...) come before its own
  // announcement of the loss: a broken connection ends the program at the
  // first of them.
  if (g_guard.event_loops > 0 && DisplayConnectionBroken()) EndOnLostDisplay();
  g_guard.previous_handler(type, context, text);
}

// Run by exit(). Called from inside an event loop, that exit() is Qt's
// platform plugin giving up on a broken display connection. The exit-time
// destructors would then free the application object and Qt's own with
// exec() still on the stack, which crashes; this hook is registered after
// all of them, so it runs first, and it ends the process without them.
void EndInsideEventLoop() {
  if (g_guard.active && g_guard.event_loops > 0) EndOnLostDisplay();
}

std::string DisplayInUse() {
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("xcb")) return "the X display '" + Environment("DISPLAY") + "'";
  if (platform.startsWith(QLatin1String("wayland"))) {
    const std::string name = Environment("WAYLAND_DISPLAY");
    return "the Wayland display '" + (name.empty() ? std::string("wayland-0") : name) + "'";
  }
  return "the display (Qt platform '" + platform.toStdString() + "')";
}

}  // namespace

DisplayGuard::DisplayGuard() {
  g_guard.held.clear();
  g_guard.starting = true;
  g_guard.previous_handler = qInstallMessageHandler(HandleQtMessage);
  // libxcb writes to the display's socket without guarding against SIGPIPE,
  // so a server that goes away mid-write would end the program silently.
  // Ignored, the failed write is a broken connection like any other, which
  // Qt notices and the exit hook reports.
  g_guard.previous_sigpipe = std::signal(SIGPIPE, SIG_IGN);
}

DisplayGuard::~DisplayGuard() {
  g_guard.active = false;
  g_guard.starting = false;
  qInstallMessageHandler(g_guard.previous_handler);
  std::signal(SIGPIPE, g_guard.previous_sigpipe);
}

void DisplayGuard::Started() {
  g_guard.starting = false;
  if (QGuiApplication::primaryScreen() == nullptr) {
    // What Qt said while starting stays unsaid: the line says what matters.
    // Nothing has been shown.
    EndAtOnce(PlatformWithoutScreen());
  }
  for (const HeldMessage& message : g_guard.held) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
    g_guard.previous_handler(message.type, context, message.text);
  }
  g_guard.held.clear();
  g_guard.display = DisplayInUse();
  g_guard.active = true;
  // Registered once Qt's application object and its plugins exist, so that
  // it runs before their exit-time destructors.
  static const bool kRegistered = std::atexit(EndInsideEventLoop) == 0;
  (void)kRegistered;
  g_guard.x11 = nullptr;
  g_guard.wayland = nullptr;
  if (const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>(); x11 != nullptr) {
    g_guard.x11 = x11->connection();
    XSetIOErrorHandler(EndOnXlibConnectionError);
  } else if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    g_guard.wayland = static_cast<wl_display*>(
        QGuiApplication::platformNativeInterface()->nativeResourceForIntegration(QByteArrayLiteral("wl_display")));
  }
}

int RunEventLoop(const std::function<int()>& loop) {
  struct Running {
    Running() { ++g_guard.event_loops; }
    ~Running() { --g_guard.event_loops; }
  } running;
  return loop();
}

}  // namespace toolkit::qt
