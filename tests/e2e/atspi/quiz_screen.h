// What the quiz shows at one moment, read through the accessibility bus:
// its question windows (or the result view) and its notices.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "accessible_program.h"

namespace atspi_e2e {

// The position in quiz_windows::kWindows of the question window with this
// caption, or -1.
int QuestionIndex(const std::string& caption);

struct Answer {
  std::string text;
  bool checked = false;
  Element element;
};

struct QuestionWindow {
  std::string caption;
  std::string question;  // the name of its group of answers
  std::vector<Answer> answers;
  std::optional<Element> button;    // Button1, while it shows
  std::vector<std::string> labels;  // the texts of the labels that show
  Element window;

  // The position of the chosen answer, -1 when none is chosen.
  int CheckedAnswer() const;
};

struct Notice {
  std::string title;
  std::vector<std::string> texts;  // the texts of its labels that show
  std::optional<Element> ok;
  Element window;
};

struct QuizScreen {
  // False when the program did not answer every question about its windows
  // (too busy, or a window went while it was read): read again.
  bool complete = false;
  std::vector<QuestionWindow> windows;
  std::vector<Notice> notices;
  // Top-level windows that are neither.
  std::vector<std::string> others;

  bool Empty() const { return windows.empty() && notices.empty() && others.empty(); }
  // A short line for failure messages: "Form2 (answer 1 chosen) + notice 'Korrekt'".
  std::string Describe() const;
};

QuizScreen ReadQuizScreen(const AccessibleProgram& program);

struct Waited {
  bool met = false;
  QuizScreen last;  // the screen as last read, met or not
};
// Reads the screen until `wanted` holds of a complete reading, for up to
// `seconds`.
Waited WaitForScreen(const AccessibleProgram& program, const std::function<bool(const QuizScreen&)>& wanted,
                     double seconds);

// The result sentence for a score.
std::string ResultSentence(int score);

}  // namespace atspi_e2e
