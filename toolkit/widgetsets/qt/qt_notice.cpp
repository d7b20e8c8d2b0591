#include "qt_notice.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <vector>

#include "qt_display_guard.h"
#include "qt_notice_wayland.h"
#include "qt_notice_x11_activation.h"
#include "qt_notice_x11_keys.h"

namespace toolkit::qt {

namespace {

// How long the notice may take to show and get the focus before input is
// taken up again regardless (a window manager that keeps the focus, say).
constexpr int kOpeningLimitMs = 1000;
constexpr int kOpeningCheckMs = 5;

// Hands the keys meant for the program's other windows to the notice,
// keeping those that come while it opens until it shows. A click on another
// window, or anything else that makes another window active (the window
// switcher, a compositor's focus rule), turns back to the notice; the click
// itself goes on to the core, which refuses it while the notice is open.
class NoticeKeeper : public QObject {
 public:
  // `hidden` runs when the notice goes, however it was dismissed (its
  // buttons, Escape, the close box, or the window system taking it away).
  NoticeKeeper(QWidget& notice, std::function<void()> hidden) : notice_(notice), on_hidden_(std::move(hidden)) {
    qApp->installEventFilter(this);
  }
  ~NoticeKeeper() override { qApp->removeEventFilter(this); }
  NoticeKeeper(const NoticeKeeper&) = delete;
  NoticeKeeper& operator=(const NoticeKeeper&) = delete;

  // Queued, so they arrive in order once the notice takes input; keys that
  // come later go the same way at once.
  // `wayland` asks a Wayland compositor for the notice's activation.
  void HandOver(WaylandNotice& wayland) {
    wayland_ = &wayland;
    shown_ = true;
    for (std::unique_ptr<QKeyEvent>& key : kept_) Pass(key.release());
    kept_.clear();
  }

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (receiver == &notice_ && event->type() == QEvent::Hide) on_hidden_();
    const auto* widget = qobject_cast<QWidget*>(receiver);
    if (widget == nullptr || widget->window() == &notice_) return false;
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        auto key = std::unique_ptr<QKeyEvent>(static_cast<QKeyEvent*>(event)->clone());
        if (shown_) {
          Pass(key.release());
        } else {
          kept_.push_back(std::move(key));
        }
        return true;
      }
      case QEvent::MouseButtonPress:
        if (shown_) TurnToNotice(*widget);
        return false;
      case QEvent::WindowActivate:
        // Each widget of the window hears it: the window's own will do.
        if (shown_ && widget->isWindow()) TurnToNotice(*widget);
        return false;
      default:
        return false;
    }
  }

 private:
  void Pass(QKeyEvent* key) {
    QWidget* receiver = notice_.focusWidget() != nullptr ? notice_.focusWidget() : &notice_;
    QCoreApplication::postEvent(receiver, key);
  }

  // On Wayland the compositor decides, and it grants the activation only
  // on behalf of the window the player is using: the one clicked or made
  // active. Qt's own request would speak for the notice, which is refused.
  void TurnToNotice(const QWidget& from) {
    notice_.raise();
    QWindow* window = from.window()->windowHandle();
    if (wayland_ != nullptr && wayland_->CanActivate() && window != nullptr) {
      wayland_->Activate(*window);
    } else {
      notice_.activateWindow();
    }
  }

  QWidget& notice_;
  std::function<void()> on_hidden_;
  WaylandNotice* wayland_ = nullptr;
  bool shown_ = false;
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
  QEventLoop until_hidden;
  NoticeKeeper keeper(notice, [&until_hidden] { until_hidden.quit(); });
  // A Wayland compositor sends each key to the window it has given the
  // keyboard, which the notice gets only some time after it shows; Qt drops
  // keys sent to a window its modality blocks, before any filter sees them.
  // There the notice blocks no window natively: the keeper and the core keep
  // the windows from taking input instead.
  const bool blocks_natively = !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  notice.setWindowModality(blocks_natively ? Qt::ApplicationModal : Qt::NonModal);
  // What came before the notice (the rest of the click that opened it,
  // keys typed right after) is taken up while no window is blocked yet, so
  // that the keys are kept here instead of dropped at a blocked window.
  QCoreApplication::processEvents();
  notice.show();
  WaylandNotice wayland(notice);
  WaitUntilShown(notice);
  keeper.HandOver(wayland);
  // On X, keys the server sends to a question window while the notice is
  // open (a window manager gave that window the keyboard for a moment, or
  // never gave it to the notice): Qt would drop them before the keeper saw them.
  const X11KeysToNotice keys_on_x11(notice);
  // And a press or the keyboard there turns back to the notice.
  const X11NoticeActivation activation_on_x11(notice);
  // A notice dismissed while it opened (a test driver's click) is done.
  if (notice.isVisible()) RunEventLoop([&until_hidden] { return until_hidden.exec(); });
}

}  // namespace toolkit::qt
