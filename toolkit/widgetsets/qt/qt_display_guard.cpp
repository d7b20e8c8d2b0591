#include "qt_display_guard.h"

#include <unistd.h>

#include <QGuiApplication>
#include <QString>
#include <QtGui/qguiapplication_platform.h>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/fatal_error.h"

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
  std::atomic<bool> lost_display_reported = false;
  std::string program;
  std::string display;  // "the X display ':0'", for the lost-connection line
  std::vector<HeldMessage> held;
  QtMessageHandler previous_handler = nullptr;
  void (*previous_sigpipe)(int) = SIG_DFL;
};

GuardState g_guard;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// Qt's platform plugins announce a broken connection in a warning just before
// they end the process: with exit() on X, with _exit() from the event thread
// on Wayland. The program says it in its own words instead.
bool AnnouncesLostDisplay(const QString& text) {
  return text.startsWith(QLatin1String("The X11 connection broke")) ||
         text.startsWith(QLatin1String("The Wayland connection broke"));
}

// Qt's fatal start-up message spans lines and ends with the platforms it has;
// the player gets the platform, what Qt said before giving up, and the list.
std::string PlatformCannotStart(const QString& fatal_text) {
  const std::string platform = Environment("QT_QPA_PLATFORM");
  std::string line = platform.empty() ? "Qt cannot start on this display" : "Qt cannot start its platform '" + platform + "'";
  QStringList said;
  for (const HeldMessage& message : g_guard.held) said << message.text.simplified();
  if (said.isEmpty()) said << fatal_text.section(QLatin1Char('\n'), 0, 0).simplified();
  line += " (" + said.join(QLatin1String("; ")).toStdString() + ")";
  const QLatin1String available_marker("Available platform plugins are:");
  const qsizetype available = fatal_text.indexOf(available_marker);
  if (available >= 0) {
    QString names = fatal_text.mid(available + available_marker.size()).simplified();
    if (names.endsWith(QLatin1Char('.'))) names.chop(1);
    line += "; the platforms at hand are " + names.toStdString();
  }
  return line + "; name one of them in QT_QPA_PLATFORM or with -platform, or none at all";
}

// Says so and ends the process, once: the first thread to see the loss does
// it, any other waits for the end rather than cut its line short. Nothing is
// torn down: the display is gone, so there is nothing left to tidy on it,
// and the program keeps no files or terminal state that need putting back.
[[noreturn]] void EndOnLostDisplay() {
  if (g_guard.lost_display_reported.exchange(true)) {
    for (;;) pause();
  }
  WriteFatalError(g_guard.program, "lost the connection to " + g_guard.display +
                                       " (the display server ended, or closed the program's connection); "
                                       "start the program again");
  _exit(kFatalErrorStatus);
}

// Whether the X connection has broken (false on other platforms).
bool X11ConnectionBroken() {
  const auto* x11 = qApp != nullptr ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 != nullptr && x11->connection() != nullptr && xcb_connection_has_error(x11->connection()) != 0;
}

// Xlib, which Qt's X plugin also uses, ends the process on a broken
// connection with its own two lines unless told otherwise.
int EndOnXlibConnectionError(Display* /*display*/) { EndOnLostDisplay(); }

void HandleQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (g_guard.starting) {
    if (type == QtFatalMsg) {
      // Inside QApplication's constructor: nothing stands yet that could be
      // torn down, and returning would abort.
      WriteFatalError(g_guard.program, PlatformCannotStart(text));
      _exit(kFatalErrorStatus);
    }
    g_guard.held.push_back({type, context.category != nullptr ? context.category : "", text});
    return;
  }
  // Qt's warnings about requests that failed because the display went away
  // (a shared-memory segment it could not create, ...) come before its
  // announcement: a broken connection ends the program at the first of them.
  if (g_guard.event_loops > 0 && (AnnouncesLostDisplay(text) || X11ConnectionBroken())) EndOnLostDisplay();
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

DisplayGuard::DisplayGuard(std::string program_name) {
  g_guard.program = std::filesystem::path(std::move(program_name)).stem().string();
  g_guard.held.clear();
  g_guard.lost_display_reported = false;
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
  if (const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>(); x11 != nullptr) {
    XSetIOErrorHandler(EndOnXlibConnectionError);
  }
}

DisplayGuard::EventLoop::EventLoop() { ++g_guard.event_loops; }

DisplayGuard::EventLoop::~EventLoop() { --g_guard.event_loops; }

}  // namespace toolkit::qt
