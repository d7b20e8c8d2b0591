// The three question windows as their descriptions make them and the player
// sees them: the one list of these facts for every test that looks at them,
// whichever front end it drives.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace quiz_windows {

struct Rect {
  int left;
  int top;
  int width;
  int height;
};

struct QuestionWindow {
  const char* name;
  const char* caption;
  Rect bounds;  // the frame's position, the client area's size
  const char* question;
  std::array<const char*, 4> answers;  // UTF-8, as listed
  int right_answer;                    // its index
  Rect group;                          // RadioGroup1
  int group_client_width;
  int group_client_height;
  Rect button;  // Button1
};

inline constexpr std::array<QuestionWindow, 3> kWindows{{
    {"Form1",
     "Form1",
     {495, 179, 599, 398},
     "Was ist ein Glaukom?",
     {"eine Augenerkrankung", "ein Fahrzeug", "eine Schwellung im Gesicht", "ein Molek\xC3\xBCl"},
     0,
     {38, 25, 256, 271},
     252,
     251,
     {453, 321, 105, 39}},
    {"Form2",
     "Form2",
     {444, 258, 623, 394},
     "Was ist ein Axolotl?",
     {"ein Tier", "eine Pflanze", "ein Pilz ", "ein Phantasiewesen"},
     0,
     {27, 36, 262, 302},
     258,
     282,
     {495, 321, 100, 36}},
    {"Form3",
     "Form3",
     {412, 208, 593, 395},
     "Wozu wird Coltan ben\xC3\xB6tigt?",
     {"als Nahrungsmittelzusatz", "als Halbleiterbaustein", "als Isolierung", "als Treibstoff f\xC3\xBCr Motoren"},
     1,
     {29, 31, 274, 322},
     270,
     302,
     {440, 328, 108, 32}},
}};

inline std::vector<std::string> Answers(const QuestionWindow& window) {
  return {window.answers.begin(), window.answers.end()};
}

// Label1 of the first window, hidden until the result view: where it stays
// and the size it is stored with.
inline constexpr Rect kResultLabel{341, 92, 34, 15};

}  // namespace quiz_windows
