/*
 * Shifts a control's bounds by its parent's ClientOrigin; a control without a parent keeps its
 * bounds.
 */
#include "page_geometry.h"

namespace toolkit::web {

TRect PlaceInParent(const TControl& control) {
  TRect bounds = control.BoundsRect();
  if (control.Parent() != nullptr) {
    const TPoint origin = control.Parent()->ClientOrigin();
    bounds.left += origin.x;
    bounds.top += origin.y;
  }
  return bounds;
}

}  // namespace toolkit::web
