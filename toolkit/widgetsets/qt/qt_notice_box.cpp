#include "qt_notice_box.h"

#include <QFontMetrics>
#include <QShowEvent>
#include <QStyle>

#include <algorithm>

namespace toolkit::qt {

namespace {

// Beside the title: the window's icon and up to three buttons (some window
// managers draw minimise and maximise on every dialog, whatever it asks),
// and the margins between them, each about as wide as the title bar is high.
constexpr int kTitleBarSquares = 5;

// How wide a window must be for the window manager to show `title` whole in
// its title bar: the title in a bold face, with room for what stands beside it.
int WidthForTitle(const QString& title, const QFont& font, int title_bar_height) {
  QFont bold = font;
  bold.setBold(true);
  return QFontMetrics(bold).horizontalAdvance(title) + kTitleBarSquares * title_bar_height;
}

}  // namespace

NoticeBox::NoticeBox(const QString& title, const QString& text, QWidget* parent)
    : QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent) {
  setTextFormat(Qt::PlainText);
  setEscapeButton(QMessageBox::Ok);
}

void NoticeBox::showEvent(QShowEvent* event) {
  QMessageBox::showEvent(event);
  const int title_bar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
  const int wanted = WidthForTitle(windowTitle(), font(), title_bar);
  if (width() >= wanted) return;
  setFixedWidth(wanted);
  // Where the program places it (on X11): over the middle of its window at
  // the width it shows with.
  adjustPosition(parentWidget());
}

}  // namespace toolkit::qt
