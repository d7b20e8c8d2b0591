/*
 * Keeps window frames on screen: KeptInArea applies KeptInView to each axis separately, and
 * AvailableAreaFor picks the screen's usable area.
 */
#include "qt_screen_placement.h"

#include <QGuiApplication>
#include <QScreen>

#include "toolkit/platform/kept_in_view.h"

namespace toolkit::qt {

QPoint KeptInArea(const QRect& frame, const QRect& area) {
  return {KeptInView(frame.x(), frame.width(), area.x(), area.width()),
          KeptInView(frame.y(), frame.height(), area.y(), area.height())};
}

QRect AvailableAreaFor(const QRect& frame) {
  const QScreen* screen = QGuiApplication::screenAt(frame.center());
  // The primary screen is used when the frame's centre lies on no screen.
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

}  // namespace toolkit::qt
