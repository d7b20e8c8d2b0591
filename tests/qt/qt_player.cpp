/*
 * Finds Qt widgets the way a player sees them and acts on them with QTest events. The window
 * lookups walk QApplication's top-level widgets and skip every QMessageBox, so notices never count
 * as windows. The control lookups search a window's children by their text and return the first
 * match, or nullptr. AnswerNextNotice works asynchronously: it polls on a QTimer owned by qApp, so
 * a QApplication must exist and run an event loop, and the `seen` vector must outlive the notice.
 */
#include "qt_player.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>
#include <memory>

namespace qt_player {

QWidget* VisibleWindow(const QString& title) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && widget->windowTitle() == title && qobject_cast<QMessageBox*>(widget) == nullptr) {
      return widget;
    }
  }
  return nullptr;
}

std::vector<std::string> VisibleWindowTitles() {
  std::vector<std::string> titles;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && qobject_cast<QMessageBox*>(widget) == nullptr) {
      titles.push_back(widget->windowTitle().toStdString());
    }
  }
  // Sorted so that comparisons against expected lists do not depend on the order in which Qt keeps
  // its top-level widgets.
  std::sort(titles.begin(), titles.end());
  return titles;
}

QRadioButton* Answer(QWidget& window, const QString& text) {
  for (QRadioButton* button : window.findChildren<QRadioButton*>()) {
    if (button->text() == text) return button;
  }
  return nullptr;
}

std::vector<std::string> AnswerTexts(QWidget& window) {
  std::vector<QRadioButton*> buttons;
  for (QRadioButton* button : window.findChildren<QRadioButton*>()) buttons.push_back(button);
  // In the order the player reads them: top to bottom.
  std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
  std::vector<std::string> texts;
  for (QRadioButton* button : buttons) texts.push_back(button->text().toStdString());
  return texts;
}

QWidget* ButtonNamed(QWidget& window, const QString& caption) {
  for (QPushButton* button : window.findChildren<QPushButton*>()) {
    if (button->text() == caption) return button;
  }
  return nullptr;
}

void ClickOnText(QRadioButton& answer) {
  // x is one font height in from the left edge, just past the round mark onto the start of the
  // text; y is half the button's height.
  QTest::mouseClick(&answer, Qt::LeftButton, {}, QPoint(answer.fontMetrics().height(), answer.height() / 2));
}

void AnswerNextNotice(std::vector<SeenNotice>& seen, Dismiss how, std::function<void()> while_open) {
  // Parented to qApp so that it outlives the caller's frame. It stops and deletes itself at its
  // first match, which makes the handler one-off.
  auto* poll = new QTimer(qApp);
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, &seen, how, while_open] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Keeps polling every 5 ms until the active modal widget is a visible message box; any other
    // modal widget is ignored.
    if (box == nullptr || !box->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    seen.push_back(
        {box->windowTitle().toStdString(), box->text().toStdString(), box->windowModality() == Qt::ApplicationModal});
    // Runs while the box is still open, before the dismissal below, so it can act on the widgets
    // underneath the notice.
    if (while_open) while_open();
    if (how == Dismiss::OkButton) {
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    } else {
      QTest::keyClick(box, Qt::Key_Escape);
    }
  });
  poll->start();
}

}  // namespace qt_player
