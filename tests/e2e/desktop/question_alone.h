// What the desktop tests wait for between steps of a game, as the
// accessibility bus tells it.
#pragma once

#include <string>

#include "quiz_screen.h"

namespace desktop_e2e {

// The question window (or result view) `caption` alone, no notice.
inline bool OnlyQuestion(const atspi_e2e::QuizScreen& screen, const std::string& caption) {
  return screen.windows.size() == 1 && screen.windows[0].caption == caption && screen.notices.empty();
}

// That window alone, and it has the keyboard.
inline bool TakesKeys(const atspi_e2e::QuizScreen& screen, const std::string& caption) {
  return OnlyQuestion(screen, caption) && screen.windows[0].window.active;
}

}  // namespace desktop_e2e
