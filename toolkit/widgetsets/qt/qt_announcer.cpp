/*
 * Speaks a label's text through the accessibility layer. LabelChanged marks an announcement
 * pending, and sends it now if the window is active; otherwise the window-activation filter sends
 * it later. Each send is queued with a zero-delay timer, which clears the pending flag and raises
 * ObjectShow on the announcer. AccessibleAnnouncement exposes the announcer as a notification
 * whose name is the label's current text.
 */
#include "qt_announcer.h"

#include <QAccessibleObject>
#include <QEvent>
#include <QTimer>

namespace toolkit::qt {

namespace {

class AccessibleNotification : public QAccessibleObject {
 public:
  // The interface wraps the announcer itself, the object that SendWhenWindowActive raises
  // ObjectShow for.
  explicit AccessibleNotification(Announcer& announcer) : QAccessibleObject(&announcer), announcer_(announcer) {}

  // Placed under the label in the accessibility tree.
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(&announcer_.Label()); }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? announcer_.Label().text() : QString();
  }
  QRect rect() const override {
    const QLabel& label = announcer_.Label();
    // Screen coordinates of the label's top-left corner, with its size.
    return {label.mapToGlobal(QPoint(0, 0)), label.size()};
  }

 private:
  Announcer& announcer_;
};

}  // namespace

Announcer::Announcer(QLabel& label) : QObject(&label), label_(label) { label_.window()->installEventFilter(this); }

void Announcer::LabelChanged() {
  // While one announcement is pending, further changes add nothing; the label's text is read when
  // it is sent.
  if (pending_ || !label_.isVisible()) return;
  pending_ = true;
  if (label_.window()->isActiveWindow()) SendWhenWindowActive();
}

bool Announcer::eventFilter(QObject* /*watched*/, QEvent* event) {
  // Returning false lets the window handle its activation as usual.
  if (pending_ && event->type() == QEvent::WindowActivate) SendWhenWindowActive();
  return false;
}

// Queued: Qt moves the focus into a window right after activating it, and
// the screen reader presents that first.
void Announcer::SendWhenWindowActive() {
  QTimer::singleShot(0, this, [this] {
    // A send can be queued twice (LabelChanged in an active window, then an activation), and only
    // the first speaks.
    if (!pending_) return;
    pending_ = false;
    if (!label_.isVisible()) return;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
  });
}

QAccessibleInterface* AccessibleAnnouncement(const QString& /*class_name*/, QObject* object) {
  auto* announcer = dynamic_cast<Announcer*>(object);
  // Null for any other object, so Qt goes on to other factories.
  return announcer != nullptr ? new AccessibleNotification(*announcer) : nullptr;
}

}  // namespace toolkit::qt
