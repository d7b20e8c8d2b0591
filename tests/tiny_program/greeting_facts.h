// The greeting program's windows as their descriptions make them and the
// player sees them, for every test that plays the built program, whichever
// front end it drives.
#pragma once

namespace greeting_facts {

struct Rect {
  int left;
  int top;
  int width;
  int height;
};

struct WindowFacts {
  const char* caption;
  const char* button;  // the caption of its one button
  Rect button_place;   // in the client area
};

inline constexpr WindowFacts kGreeting{"Hallo", "Weiter", {60, 44, 120, 32}};
inline constexpr WindowFacts kFarewell{"Tsch\xC3\xBCss", "Ende", {60, 44, 120, 32}};
// The notice the farewell window's button shows, titled after the program
// file.
inline constexpr const char* kGoodbye = "Auf Wiedersehen";
inline constexpr const char* kNoticeTitle = "greeting";

}  // namespace greeting_facts
