/*
 * Turns an accessibility reading of the quiz into a QuizScreen. Showing top-level windows are
 * sorted by role: frames whose caption appears in quiz_windows::kWindows become question windows,
 * alerts and dialogs become notices, and the rest are kept only by name. WaitForScreen reads
 * repeatedly until a caller's predicate holds of a complete reading or time runs out. Describe
 * condenses a reading into one line for failure messages.
 */
#include "quiz_screen.h"

#include <chrono>
#include <thread>

#include "quiz_windows.h"

namespace atspi_e2e {

// A linear search that returns the first matching position, so -1 means the caption belongs to no
// known question window.
int QuestionIndex(const std::string& caption) {
  for (std::size_t i = 0; i < quiz_windows::kWindows.size(); ++i) {
    if (caption == quiz_windows::kWindows[i].caption) return static_cast<int>(i);
  }
  return -1;
}

namespace {

// FindAll also returns hidden elements, since those are read without children but still listed, so
// they are filtered out here.
std::vector<std::string> ShowingNames(const Element& root, AtspiRole role) {
  std::vector<std::string> names;
  for (const Element* element : FindAll(root, role)) {
    if (element->showing) names.push_back(element->name);
  }
  return names;
}

// Returns a copy, which keeps its shared object so DoAction can still press it later.
std::optional<Element> ShowingButton(const Element& root, const std::string& name) {
  for (const Element* button : FindAll(root, ATSPI_ROLE_PUSH_BUTTON)) {
    if (button->showing && button->name == name) return *button;
  }
  return std::nullopt;
}

QuestionWindow ReadQuestionWindow(const Element& window) {
  QuestionWindow read;
  read.caption = window.name;
  read.window = window;
  // Each panel holding radio buttons adds them, in reading order, to answers; question ends up as
  // the name of the last such panel.
  for (const Element* group : FindAll(window, ATSPI_ROLE_PANEL)) {
    const auto answers = FindAll(*group, ATSPI_ROLE_RADIO_BUTTON);
    if (answers.empty()) continue;
    read.question = group->name;
    for (const Element* answer : answers) read.answers.push_back({answer->name, answer->checked, *answer});
  }
  read.button = ShowingButton(window, "Button1");
  read.labels = ShowingNames(window, ATSPI_ROLE_LABEL);
  return read;
}

Notice ReadNotice(const Element& window) {
  return {window.name, ShowingNames(window, ATSPI_ROLE_LABEL), ShowingButton(window, "OK"), window};
}

}  // namespace

// The first checked answer wins; -1 when none is checked or there are no answers.
int QuestionWindow::CheckedAnswer() const {
  for (std::size_t i = 0; i < answers.size(); ++i) {
    if (answers[i].checked) return static_cast<int>(i);
  }
  return -1;
}

// Example: "Form2 (answer 1 chosen, active) + notice 'Korrekt' titled 'Info'"; a window without a
// showing Button1 adds ", no Button1".
std::string QuizScreen::Describe() const {
  std::string line;
  const auto add = [&line](const std::string& part) { line += (line.empty() ? "" : " + ") + part; };
  for (const QuestionWindow& window : windows) {
    std::string part = window.caption + " (answer " + std::to_string(window.CheckedAnswer()) + " chosen";
    for (const std::string& label : window.labels) part += ", label '" + label + "'";
    add(part + (window.button ? "" : ", no Button1") + (window.window.active ? ", active" : "") + ")");
  }
  for (const Notice& notice : notices) {
    std::string texts;
    for (const std::string& text : notice.texts) texts += (texts.empty() ? "" : "|") + text;
    add("notice '" + texts + "' titled '" + notice.title + "'" + (notice.window.active ? ", active" : ""));
  }
  for (const std::string& other : others) add("other window '" + other + "'");
  // An incomplete reading always gives this phrase, whatever parts were collected.
  if (!complete) return "an unfinished reading";
  return line.empty() ? "nothing on screen" : line;
}

QuizScreen ReadQuizScreen(const AccessibleProgram& program) {
  QuizScreen screen;
  const auto windows = program.ShowingWindows();
  // A failed reading leaves complete false; a program not on the bus yields a complete but empty
  // screen.
  if (!windows) return screen;
  screen.complete = true;
  for (const Element& window : *windows) {
    // A frame with an unknown caption falls through to others.
    if (window.role == ATSPI_ROLE_FRAME && QuestionIndex(window.name) >= 0) {
      screen.windows.push_back(ReadQuestionWindow(window));
    } else if (window.role == ATSPI_ROLE_ALERT || window.role == ATSPI_ROLE_DIALOG) {
      screen.notices.push_back(ReadNotice(window));
    } else {
      screen.others.push_back(window.name);
    }
  }
  return screen;
}

Waited WaitForScreen(const AccessibleProgram& program, const std::function<bool(const QuizScreen&)>& wanted,
                     double seconds) {
  // Seconds are truncated to milliseconds, e.g. 2.5 gives 2500.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
  Waited waited;
  while (true) {
    // At least one reading is always taken, even with zero seconds, and the deadline is checked
    // only after reading.
    waited.last = ReadQuizScreen(program);
    waited.met = waited.last.complete && wanted(waited.last);
    if (waited.met || std::chrono::steady_clock::now() > deadline) return waited;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// For example, a score of 3 gives "Sie haben 3 Punkte erreicht!".
std::string ResultSentence(int score) { return "Sie haben " + std::to_string(score) + " Punkte erreicht!"; }

}  // namespace atspi_e2e
