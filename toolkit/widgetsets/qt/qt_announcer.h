// Speaks a label's text through the screen reader when it appears or changes
// in a showing window. A screen reader follows the focus, so text that shows
// up beside it (the result line) would otherwise go unheard.
#pragma once

#include <QAccessibleInterface>
#include <QLabel>
#include <QObject>

namespace toolkit::qt {

// Qt 6.4 has no announcement event: the text is offered as a notification
// that shows, which screen readers speak unasked. It is sent once the window
// has the focus, after the screen reader has presented the window and its
// focused control, so that their speech does not cut it off; changes that
// come together are spoken once, as the label reads when it is sent.
class Announcer : public QObject {
 public:
  // Belongs to `label`, and so to its window.
  explicit Announcer(QLabel& label);
  // Announces the label's text, if it and its window show.
  void LabelChanged();
  QLabel& Label() const { return label_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SendWhenWindowActive();

  QLabel& label_;
  bool pending_ = false;
};

// The notification screen readers see for an announcer; install once per application.
QAccessibleInterface* AccessibleAnnouncement(const QString& class_name, QObject* object);

}  // namespace toolkit::qt
