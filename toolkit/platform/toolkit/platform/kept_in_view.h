// The toolkit's platform side (widget sets, the core, tests): not meant for programs.
// Keeping a window, or the part of one the player is at, in view: the one
// rule by which every front end places on each axis.
#pragma once

namespace toolkit {

// The start for a stretch of `length` wanted at `start` so that it lies
// wholly in the area [area_start, area_start + area_length), moved as little
// as it takes and never shrunk; where it is longer than the area, its start
// is at the area's (a window's title bar and left edge stay reachable).
int KeptInView(int start, int length, int area_start, int area_length);

}  // namespace toolkit
