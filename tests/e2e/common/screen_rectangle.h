// A rectangle on the screen, in pixels from the top-left corner of the screen.
#pragma once

namespace e2e {

struct ScreenRectangle {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  int CenterX() const { return x + width / 2; }
  int CenterY() const { return y + height / 2; }
  bool Contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

}  // namespace e2e
