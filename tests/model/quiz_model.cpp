/*
 * Holds a second, table-driven account of the quiz's rules. Apply looks up the row for the current
 * state, the input and the window, runs that row's effect through Perform, and then moves to the
 * row's target state. Perform keeps the score, each window's chosen answer and handler runs, the
 * last notice text and the result sentence, which the header's getters expose. VisibleWindow and
 * NoticeOpen depend on the state alone. The ToString functions name states, windows and actions so
 * that a failing check can be read.
 */
#include "quiz_model.h"

namespace quiz_model {

using enum State;
using enum Input;
using enum Window;

// Every row a player can make happen; anything else is ignored. While a notice
// is open only its dismissal moves on. Closing the visible window ends the
// program, whichever window it is (closing a later window would otherwise
// leave the player with none). Clicking in the result view finds no button.
const QuizModel::Transition QuizModel::kTable[] = {
    {Question1, Choose, Form1, Effect::ChooseAnswer, Question1},
    {Question1, Click, Form1, Effect::CheckAnswer, NoticeAfter1},
    {Question1, Close, Form1, Effect::None, Ended},
    {NoticeAfter1, Dismiss, Form1, Effect::None, Question2},

    {Question2, Choose, Form2, Effect::ChooseAnswer, Question2},
    {Question2, Click, Form2, Effect::CheckAnswer, NoticeAfter2},
    {Question2, Close, Form2, Effect::None, Ended},
    {NoticeAfter2, Dismiss, Form2, Effect::None, Question3},

    {Question3, Choose, Form3, Effect::ChooseAnswer, Question3},
    {Question3, Click, Form3, Effect::CheckAnswer, NoticeAfter3},
    {Question3, Close, Form3, Effect::None, Ended},
    {NoticeAfter3, Dismiss, Form3, Effect::ShowResult, Result},

    {Result, Choose, Form1, Effect::ChooseAnswer, Result},
    {Result, Close, Form1, Effect::None, Ended},
};

// The first matching row applies, and no two rows share a state, input and window, so the order of
// rows does not matter. An action with no row, such as a click on Form2 in Question1, leaves every
// field as it was.
void QuizModel::Apply(const Action& action) {
  for (const Transition& row : kTable) {
    // A Dismiss matches whatever window the action names, so a dismissal in NoticeAfter2 reaches
    // the row to Question3 even when the action says Form1.
    const bool window_matches = action.input == Dismiss || row.window == action.window;
    if (row.from == state_ && row.input == action.input && window_matches) {
      Perform(row.effect, action);
      // The effect runs before the move because Perform reads only the action, never state_.
      state_ = row.to;
      return;
    }
  }
}

void QuizModel::Perform(Effect effect, const Action& action) {
  // Index gives 0 to 2, which is the slot in chosen_, handler_runs_ and kCorrectAnswer.
  const int window = Index(action.window);
  switch (effect) {
    case Effect::None:
      break;
    case Effect::ChooseAnswer:
      chosen_[window] = action.answer;
      break;
    case Effect::CheckAnswer:
      ++handler_runs_[window];
      // With no answer chosen, chosen_ is still -1 and never equals a correct answer. So a click
      // without a choice shows "Falsch". On Form3, choosing 1 and then clicking adds one point.
      if (chosen_[window] == kCorrectAnswer[window]) {
        ++score_;
        last_notice_ = "Korrekt";
      } else {
        last_notice_ = "Falsch";
      }
      break;
    case Effect::ShowResult:
      // Reached only from NoticeAfter3, so the score already counts all three checks; a score of 2
      // gives "Sie haben 2 Punkte erreicht!".
      result_sentence_ = "Sie haben " + std::to_string(score_) + " Punkte erreicht!";
      break;
  }
}

std::optional<Window> QuizModel::VisibleWindow() const {
  switch (state_) {
    case Question1:
    case NoticeAfter1:
    // The result view stays on Form1, so Result reports Form1 as visible.
    case Result:
      return Form1;
    case Question2:
    case NoticeAfter2:
      return Form2;
    case Question3:
    case NoticeAfter3:
      return Form3;
    case Ended:
      return std::nullopt;
  }
  return std::nullopt;
}

bool QuizModel::NoticeOpen() const {
  return state_ == NoticeAfter1 || state_ == NoticeAfter2 || state_ == NoticeAfter3;
}

std::string ToString(State state) {
  switch (state) {
    case Question1:
      return "Question1";
    case NoticeAfter1:
      return "NoticeAfter1";
    case Question2:
      return "Question2";
    case NoticeAfter2:
      return "NoticeAfter2";
    case Question3:
      return "Question3";
    case NoticeAfter3:
      return "NoticeAfter3";
    case Result:
      return "Result";
    case Ended:
      return "Ended";
  }
  return "?";
}

// Form2 has index 1, which gives "Form2".
std::string ToString(Window window) { return "Form" + std::to_string(QuizModel::Index(window) + 1); }

std::string ToString(const Action& action) {
  const std::string window = ToString(action.window);
  switch (action.input) {
    case Choose:
      // For example, choosing answer 1 on Form3 reads "choose Form3 1".
      return "choose " + window + " " + std::to_string(action.answer);
    case Click:
      return "click " + window;
    case Dismiss:
      return "dismiss";
    case Close:
      return "close " + window;
  }
  return "?";
}

}  // namespace quiz_model
