#include "qt_notice_box.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QShowEvent>
#include <QStyle>
#include <QWindow>

#include <algorithm>

namespace toolkit::qt {

namespace {

// Beside the title: the window's icon and up to three buttons (some window
// managers draw minimise and maximise on every dialog, whatever it asks),
// and the margins between them, each about as wide as the title bar is high.
constexpr int kTitleBarSquares = 5;

// Where Qt draws the frame itself (a Wayland compositor that draws none, as
// mutter), it centres the title over the whole bar, the icon on its left and
// three buttons on its right: the title needs the buttons' room on both sides.
constexpr int kCentredTitleBarSquares = 6;

// How wide a window must be for the window manager to show `title` whole in
// its title bar: the title in a bold face, with room for what stands beside it.
int WidthForTitle(const QString& title, const QFont& font, int title_bar_height, int squares) {
  QFont bold = font;
  bold.setBold(true);
  return QFontMetrics(bold).horizontalAdvance(title) + squares * title_bar_height;
}

// The height of the title bar Qt draws itself on Wayland; 0 where the
// compositor draws the frame, or on X11, where the window manager does. Qt
// makes the box's own frame only once it first draws it: until then, the
// frame of the window it belongs to, which Qt drew the same way, tells.
int OwnTitleBarHeight(const QWidget& box) {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return 0;
  for (const QWidget* widget : {&box, static_cast<const QWidget*>(box.parentWidget())}) {
    const QWindow* window = widget != nullptr ? widget->window()->windowHandle() : nullptr;
    if (window != nullptr && window->frameMargins().top() > 0) return window->frameMargins().top();
  }
  return 0;
}

}  // namespace

NoticeBox::NoticeBox(const QString& title, const QString& text, QWidget* parent)
    : QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent) {
  setTextFormat(Qt::PlainText);
  setEscapeButton(QMessageBox::Ok);
}

void NoticeBox::showEvent(QShowEvent* event) {
  QMessageBox::showEvent(event);
  const int own_title_bar = OwnTitleBarHeight(*this);
  const int wanted = own_title_bar > 0 ? WidthForTitle(windowTitle(), font(), own_title_bar, kCentredTitleBarSquares)
                                       : WidthForTitle(windowTitle(), font(),
                                                       style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this),
                                                       kTitleBarSquares);
  if (width() >= wanted) return;
  setFixedWidth(wanted);
  // Where the program places it (on X11): over the middle of its window at
  // the width it shows with.
  adjustPosition(parentWidget());
}

}  // namespace toolkit::qt
