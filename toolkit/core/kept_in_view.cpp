/*
 * Shifts a span to lie inside an area; a span longer than the area starts at the area's start.
 */
#include "toolkit/platform/kept_in_view.h"

#include <algorithm>

namespace toolkit {

int KeptInView(int start, int length, int area_start, int area_length) {
  // Start 90, length 20, area 0 to 100: min(90, 80) gives 80.
  return std::max(area_start, std::min(start, area_start + area_length - length));
}

}  // namespace toolkit
