#include "qt_screen_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace toolkit::qt {

namespace {

// On one axis: the start of a stretch of `length` at `start`, kept inside
// [area_start, area_start + area_length).
int KeptInStretch(int start, int length, int area_start, int area_length) {
  return std::max(area_start, std::min(start, area_start + area_length - length));
}

}  // namespace

QPoint KeptInArea(const QRect& frame, const QRect& area) {
  return {KeptInStretch(frame.x(), frame.width(), area.x(), area.width()),
          KeptInStretch(frame.y(), frame.height(), area.y(), area.height())};
}

QRect AvailableAreaFor(const QRect& frame) {
  const QScreen* screen = QGuiApplication::screenAt(frame.center());
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

}  // namespace toolkit::qt
