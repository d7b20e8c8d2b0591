#include "qt_notice.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <vector>

#include "qt_display_guard.h"

namespace toolkit::qt {

namespace {

// How long the notice may take to show and get the focus before input is
// taken up again regardless (a window manager that keeps the focus, say).
constexpr int kOpeningLimitMs = 1000;
constexpr int kOpeningCheckMs = 5;

// Keeps the keys meant for other windows while the notice opens, and hands
// them to the notice once it shows. Clicks pass: the core refuses them
// while a notice is open.
class KeysWhileOpening : public QObject {
 public:
  explicit KeysWhileOpening(QWidget& notice) : notice_(notice) { qApp->installEventFilter(this); }
  ~KeysWhileOpening() override { qApp->removeEventFilter(this); }
  KeysWhileOpening(const KeysWhileOpening&) = delete;
  KeysWhileOpening& operator=(const KeysWhileOpening&) = delete;

  // Queued, so they arrive in order once the notice takes input.
  void HandOver() {
    QWidget* receiver = notice_.focusWidget() != nullptr ? notice_.focusWidget() : &notice_;
    for (std::unique_ptr<QKeyEvent>& key : kept_) QCoreApplication::postEvent(receiver, key.release());
    kept_.clear();
  }

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const auto* widget = qobject_cast<QWidget*>(receiver);
    if (widget == nullptr || widget->window() == &notice_) return false;
    kept_.emplace_back(static_cast<QKeyEvent*>(event)->clone());
    return true;
  }

 private:
  QWidget& notice_;
  std::vector<std::unique_ptr<QKeyEvent>> kept_;
};

bool ShowsWithFocus(const QWidget& notice) {
  const QWindow* window = notice.windowHandle();
  return window != nullptr && window->isExposed() && QGuiApplication::focusWindow() == window;
}

// Runs everything but the player's input until the notice shows and has the
// focus. Input that comes meanwhile waits in the window system's queue; taken
// up afterwards, Qt hands keys to the window with the focus: the notice.
void WaitUntilShown(const QWidget& notice) {
  if (ShowsWithFocus(notice)) return;
  QEventLoop opening;
  QElapsedTimer waited;
  waited.start();
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, &opening, [&] {
    if (ShowsWithFocus(notice) || !notice.isVisible() || waited.hasExpired(kOpeningLimitMs)) opening.quit();
  });
  check.start(kOpeningCheckMs);
  RunEventLoop([&opening] { return opening.exec(QEventLoop::ExcludeUserInputEvents); });
}

}  // namespace

void RunNotice(QMessageBox& notice) {
  {
    KeysWhileOpening keys(notice);
    // What came before the notice (the rest of the click that opened it,
    // keys typed right after) is taken up while no window is blocked yet, so
    // that the keys are kept here instead of dropped at a blocked window.
    QCoreApplication::processEvents();
    notice.show();
    WaitUntilShown(notice);
    keys.HandOver();
  }
  // A notice dismissed while it opened (a test driver's click) is done.
  if (notice.isVisible()) RunEventLoop([&notice] { return notice.exec(); });
}

}  // namespace toolkit::qt
