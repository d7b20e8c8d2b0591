// The quiz program's start: make the three windows and run until the first
// one is closed.
#pragma once

namespace project1 {

void Main();

}  // namespace project1
