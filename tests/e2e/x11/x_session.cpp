#include "x_session.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace x11_e2e {

namespace {

using Clock = std::chrono::steady_clock;

void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }

bool Before(Clock::time_point deadline) { return Clock::now() < deadline; }

Clock::time_point After(double seconds) {
  return Clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
}

// Windows come and go while we look at them; a request about one that has
// just gone is no reason to end the test run (Xlib's default would exit).
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// Even a test killed outright (a timeout) must leave no server or program behind.
void EndWithTheTest() { prctl(PR_SET_PDEATHSIG, SIGKILL); }

void Stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  const auto deadline = After(5);
  while (Before(deadline)) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    Pause();
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

}  // namespace

XSession::XSession() {
  char work_dir[] = "/tmp/quiz-x11-XXXXXX";
  if (mkdtemp(work_dir) == nullptr) return;
  work_dir_ = work_dir;
  server_ = std::make_unique<XServerWithCookie>(work_dir_);
  if (!server_->Ready()) return;
  display_name_ = server_->DisplayName();
  setenv("XAUTHORITY", server_->CookieFile().c_str(), 1);
  XSetErrorHandler(IgnoreXError);
  display_ = XOpenDisplay(display_name_.c_str());
}

XSession::~XSession() {
  if (!program_status_) Stop(program_);
  if (display_ != nullptr) XCloseDisplay(display_);
  server_.reset();
  if (!work_dir_.empty()) std::filesystem::remove_all(work_dir_);
}

void XSession::StartProgram(const std::string& path) {
  const std::string errors = work_dir_ + "/program-errors";
  program_ = fork();
  if (program_ == 0) {
    EndWithTheTest();
    const int errors_fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    dup2(errors_fd, STDERR_FILENO);
    setenv("DISPLAY", display_name_.c_str(), 1);
    setenv("XAUTHORITY", server_->CookieFile().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", work_dir_.c_str(), 1);
    setenv("QUIZ_FRONTEND", "qt", 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("QT_QPA_PLATFORM");
    execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
}

std::string XSession::ProgramErrors() const {
  std::ifstream errors(work_dir_ + "/program-errors");
  return {std::istreambuf_iterator<char>(errors), std::istreambuf_iterator<char>()};
}

std::optional<int> XSession::WaitForExit(double seconds) {
  if (program_status_) return program_status_;
  const auto deadline = After(seconds);
  while (Before(deadline)) {
    int status = 0;
    if (waitpid(program_, &status, WNOHANG) == program_) {
      program_status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      return program_status_;
    }
    Pause();
  }
  return std::nullopt;
}

std::optional<Window> XSession::WaitForWindow(const std::string& title, double seconds) {
  const auto deadline = After(seconds);
  while (Before(deadline)) {
    Window root_return, parent_return;
    Window* children = nullptr;
    unsigned int count = 0;
    std::optional<Window> found;
    if (XQueryTree(display_, DefaultRootWindow(display_), &root_return, &parent_return, &children, &count)) {
      for (unsigned int i = 0; i < count && !found; ++i) {
        if (IsShown(children[i]) && Title(children[i]) == title) found = children[i];
      }
      if (children != nullptr) XFree(children);
    }
    if (found) return found;
    Pause();
  }
  return std::nullopt;
}

bool XSession::IsShown(Window window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display_, window, &attributes) != 0 && attributes.map_state == IsViewable;
}

Geometry XSession::ClientGeometry(Window window) {
  XWindowAttributes attributes{};
  XGetWindowAttributes(display_, window, &attributes);
  int x = 0, y = 0;
  Window child;
  XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
  return {x, y, attributes.width, attributes.height};
}

std::string XSession::Title(Window window) {
  const Atom net_wm_name = XInternAtom(display_, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
  Atom type;
  int format;
  unsigned long items, remaining;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(display_, window, net_wm_name, 0, 1024, False, utf8, &type, &format, &items, &remaining,
                         &data) == Success &&
      data != nullptr) {
    title.assign(reinterpret_cast<char*>(data), items);
  }
  if (data != nullptr) XFree(data);
  return title;
}

void XSession::RequestClose(Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display_, window, False, NoEventMask, &event);
  Sync();
}

void XSession::ClickAt(int x, int y) {
  XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
  Sync();
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  Sync();
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  Sync();
}

void XSession::KillClientOf(Window window) {
  XKillClient(display_, window);
  Sync();
}

void XSession::KillServer() {
  // The driver's own connection goes with the server; Xlib would end the
  // test run at its next request.
  XCloseDisplay(display_);
  display_ = nullptr;
  server_->Kill();
}

void XSession::Sync() { XSync(display_, False); }

}  // namespace x11_e2e
