// The quiz's rules written down a second time, as a table of states and
// transitions, so that random play can check the program against something
// other than its own code.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace quiz_model {

enum class State {
  Question1,
  NoticeAfter1,  // Form1's notice is open
  Question2,
  NoticeAfter2,
  Question3,
  NoticeAfter3,
  Result,
  Ended,
};

enum class Window { Form1, Form2, Form3 };

enum class Input { Choose, Click, Dismiss, Close };

// One player action; `window` and `answer` matter only where the input needs them.
struct Action {
  Input input = Input::Click;
  Window window = Window::Form1;
  int answer = 0;
};

std::string ToString(State state);
std::string ToString(Window window);  // its name, "Form1" to "Form3"
std::string ToString(const Action& action);

class QuizModel {
 public:
  static constexpr std::array<int, 3> kCorrectAnswer{0, 0, 1};

  // Plays one action; an action the table has no row for changes nothing.
  void Apply(const Action& action);

  State Current() const { return state_; }
  // The one window the player sees, none once the program has ended.
  std::optional<Window> VisibleWindow() const;
  bool NoticeOpen() const;
  bool ProgramEnded() const { return state_ == State::Ended; }
  int Score() const { return score_; }
  // The answer chosen on each window, -1 for none.
  int Chosen(Window window) const { return chosen_[Index(window)]; }
  int HandlerRuns(Window window) const { return handler_runs_[Index(window)]; }
  // The text of the last notice shown, empty before the first.
  const std::string& LastNotice() const { return last_notice_; }
  // What Form1's label says in the result view, empty before it.
  const std::string& ResultSentence() const { return result_sentence_; }

  static int Index(Window window) { return static_cast<int>(window); }

 private:
  enum class Effect { None, ChooseAnswer, CheckAnswer, ShowResult };

  struct Transition {
    State from;
    Input input;
    Window window;  // for Dismiss: the window whose notice it is; any action matches
    Effect effect;
    State to;
  };

  static const Transition kTable[];

  void Perform(Effect effect, const Action& action);

  State state_ = State::Question1;
  int score_ = 0;
  std::array<int, 3> chosen_{-1, -1, -1};
  std::array<int, 3> handler_runs_{0, 0, 0};
  std::string last_notice_;
  std::string result_sentence_;
};

}  // namespace quiz_model
