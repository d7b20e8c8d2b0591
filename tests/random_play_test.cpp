// Random play: thousands of seeded sequences of player actions from any state,
// each step checked against the quiz's rules as the model writes them down.
// A failure names its seed; QUIZ_RANDOM_PLAY_SEED=<seed> replays just that one.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "model/quiz_model.h"
#include "quiz_fixture.h"

namespace {

using quiz_model::Action;
using quiz_model::Input;
using quiz_model::QuizModel;
using quiz_model::Window;
using toolkit::headless::Dismissal;

// Seeds 0 to 4999 are played by default. The reachability test below walks the same seeds, so
// whatever it proves the model reaches is also what random play checks.
constexpr std::uint32_t kSequences = 5000;
// Each sequence draws 1 to 60 actions (1 + random() % 60), plus at most one closing Dismiss from
// RandomSequence.
constexpr std::uint32_t kLongestSequence = 60;
constexpr std::array<Window, 3> kWindows{Window::Form1, Window::Form2, Window::Form3};

// Mostly the window the player sees, sometimes one that is hidden.
Action RandomAction(std::mt19937& random, const QuizModel& model) {
  Action action;
  const std::optional<Window> visible = model.VisibleWindow();
  // Short-circuiting means the extra draw happens only while a window is visible. Then the visible
  // window wins 3 times in 4, and otherwise any of the three is drawn, the visible one included.
  // With no visible window the pick is always uniform. The draw count still depends only on the
  // seed, because the model evolves the same way each time.
  action.window = visible && random() % 4 != 0 ? *visible : kWindows[random() % kWindows.size()];
  // The answer is drawn for every input, not only Choose, so later draws line up the same way
  // whatever input is picked.
  action.answer = static_cast<int>(random() % 4);
  // Rolls 0-39 give Choose (40%), 40-69 Click (30%), 70-94 Dismiss (25%) and 95-99 Close (5%).
  const unsigned roll = random() % 100;
  if (roll < 40) {
    action.input = Input::Choose;
  } else if (roll < 70) {
    action.input = Input::Click;
  } else if (roll < 95) {
    action.input = Input::Dismiss;
  } else {
    action.input = Input::Close;
  }
  return action;
}

struct Sequence {
  std::vector<Action> actions;
  // expected[i] pairs with actions[i], so the two vectors always have the same length.
  std::vector<QuizModel> expected;  // the model after each action
};

// A notice still open at the end gets dismissed, so that every run ends with
// the program back in its event loop.
Sequence RandomSequence(std::uint32_t seed) {
  std::mt19937 random(seed);
  Sequence sequence;
  QuizModel model;
  // The loop stops as soon as the model says the program ended, so no action is ever generated
  // past the end.
  const std::uint32_t length = 1 + random() % kLongestSequence;
  for (std::uint32_t i = 0; i < length && !model.ProgramEnded(); ++i) {
    sequence.actions.push_back(RandomAction(random, model));
    model.Apply(sequence.actions.back());
    sequence.expected.push_back(model);
  }
  // The closing Dismiss gets its own expected entry like every other step. Its window and answer
  // are fixed values.
  if (model.NoticeOpen()) {
    sequence.actions.push_back({Input::Dismiss, Window::Form1, 0});
    model.Apply(sequence.actions.back());
    sequence.expected.push_back(model);
  }
  return sequence;
}

std::string Describe(const Sequence& sequence) {
  std::string text;
  for (const Action& action : sequence.actions) text += "\n  " + quiz_model::ToString(action);
  return text;
}

std::vector<std::uint32_t> SeedsToPlay() {
  // A set variable replaces the whole list with that one seed. strtoul gives 0 for text that is
  // not a number, and the cast keeps only the low 32 bits.
  if (const char* seed = std::getenv("QUIZ_RANDOM_PLAY_SEED")) {
    return {static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10))};
  }
  std::vector<std::uint32_t> seeds(kSequences);
  for (std::uint32_t i = 0; i < kSequences; ++i) seeds[i] = i;
  return seeds;
}

class RandomPlay : public QuizTest {
 protected:
  // Reads the program's global form pointers, which exist only after start-up has created the
  // forms. The null returns after the switch are reached only for values outside the enum.
  toolkit::TForm* Form(Window window) const {
    switch (window) {
      case Window::Form1:
        return Unit1::Form1;
      case Window::Form2:
        return Unit2::Form2;
      case Window::Form3:
        return Unit3::Form3;
    }
    return nullptr;
  }

  toolkit::TButton* Button(Window window) const {
    switch (window) {
      case Window::Form1:
        return Unit1::Form1->Button1;
      case Window::Form2:
        return Unit2::Form2->Button1;
      case Window::Form3:
        return Unit3::Form3->Button1;
    }
    return nullptr;
  }

  toolkit::TRadioGroup* Group(Window window) const {
    switch (window) {
      case Window::Form1:
        return Unit1::Form1->RadioGroup1;
      case Window::Form2:
        return Unit2::Form2->RadioGroup1;
      case Window::Form3:
        return Unit3::Form3->RadioGroup1;
    }
    return nullptr;
  }

  // Counts each window's handler runs from outside the program.
  void CountHandlerRuns() {
    for (Window window : kWindows) {
      toolkit::TButton* button = Button(window);
      // The lambda copies the handler the description bound and counts before forwarding to it. It
      // must run after the forms exist, which is why PlaySequence queues it as the first script
      // step.
      button->OnClick = [this, window, handler = button->OnClick](toolkit::TObject* sender) {
        ++handler_runs_[QuizModel::Index(window)];
        handler(sender);
      };
    }
  }

  void Queue(const Action& action, std::mt19937& random) {
    const std::string window = quiz_model::ToString(action.window);
    switch (action.input) {
      case Input::Choose:
        player->Choose(window, action.answer, "RadioGroup1");
        break;
      case Input::Click:
        player->Click(window, "Button1");
        break;
      case Input::Dismiss:
        // The kind of dismissal comes from a second generator with the same seed. The model's
        // Dismiss carries no kind, so every kind must lead to the same state.
        player->Dismiss(static_cast<Dismissal>(random() % 3));
        break;
      case Input::Close:
        player->CloseWindow(window);
        break;
    }
  }

  void ExpectAsModel(const QuizModel& model) {
    SCOPED_TRACE("model state " + quiz_model::ToString(model.Current()));
    for (Window window : kWindows) {
      const int index = QuizModel::Index(window);
      const std::string name = quiz_model::ToString(window);
      EXPECT_EQ(Form(window)->Visible(), model.VisibleWindow() == window) << name << " visible";
      EXPECT_EQ(Group(window)->ItemIndex(), model.Chosen(window)) << name << " answer";
      EXPECT_EQ(handler_runs_[index], model.HandlerRuns(window)) << name << " handler runs";
      // This holds across the whole run, not just at the end: a question's handler may score only
      // once.
      EXPECT_LE(handler_runs_[index], 1) << name << " handler ran again";
    }
    EXPECT_EQ(Unit1::ZAEHLER, model.Score());
    EXPECT_GE(Unit1::ZAEHLER, 0);
    EXPECT_LE(Unit1::ZAEHLER, 3);
    EXPECT_EQ(player->NoticeOpen(), model.NoticeOpen());
    EXPECT_EQ(LastNotice(), model.LastNotice());
    const bool result_view = !model.ResultSentence().empty();
    EXPECT_EQ(Unit1::Form1->Button1->Visible(), !result_view);
    EXPECT_EQ(Unit1::Form1->Label1->Visible(), result_view);
    // Until the result view, Label1 keeps the caption its description gives it.
    EXPECT_EQ(Unit1::Form1->Label1->Caption(), result_view ? model.ResultSentence() : "Label1");
    EXPECT_EQ(toolkit::Application->Terminated(), model.ProgramEnded());
  }

  void PlaySequence(std::uint32_t seed) {
    const Sequence sequence = RandomSequence(seed);
    SCOPED_TRACE("seed " + std::to_string(seed) + ", actions:" + Describe(sequence));
    std::mt19937 dismissals(seed);
    // The same fixture object plays every seed, so the counts are reset here rather than relying
    // on construction.
    handler_runs_ = {0, 0, 0};
    std::size_t checks_run = 0;
    player->Then([this] { CountHandlerRuns(); });
    for (std::size_t step = 0; step < sequence.actions.size(); ++step) {
      Queue(sequence.actions[step], dismissals);
      // The lambda holds sequence and checks_run by reference. That works because Play runs the
      // whole script before this function returns.
      player->Then([this, &sequence, &checks_run, step] {
        SCOPED_TRACE("after step " + std::to_string(step + 1) + ": " + quiz_model::ToString(sequence.actions[step]));
        ++checks_run;
        ExpectAsModel(sequence.expected[step]);
      });
    }
    try {
      Play();
    } catch (const toolkit::headless::NoInputLeft& error) {
      ADD_FAILURE() << "a notice the model did not expect stayed open: " << error.what();
      return;
    }

    // Nothing runs after the window that ends the program is closed, so the
    // last step is checked here; every earlier step was checked as it happened.
    const QuizModel& last = sequence.expected.back();
    ExpectAsModel(last);
    // The step that ends the program never reaches its Then. For example, with 7 actions where the
    // 7th closes the program, 6 checks ran.
    const std::size_t steps_before_the_end =
        last.ProgramEnded() ? sequence.actions.size() - 1 : sequence.actions.size();
    EXPECT_EQ(checks_run, steps_before_the_end) << "the program ended at another step than the model";
    // Either every queued input was used, or the program ended first with input left over.
    EXPECT_TRUE(player->ScriptDone() || last.ProgramEnded());
  }

  std::array<int, 3> handler_runs_{};
};

TEST_F(RandomPlay, EverySequenceOfPlayerActionsFollowsTheRules) {
  for (std::uint32_t seed : SeedsToPlay()) {
    // SetUp runs again for each seed to get a fresh application, score and form pointers. TearDown
    // runs only once, after the last seed.
    SetUp();
    PlaySequence(seed);
    // The loop stops at the first failing seed, so the failure message names exactly one seed to
    // replay.
    if (HasFailure()) {
      ADD_FAILURE() << "random play failed; replay it with QUIZ_RANDOM_PLAY_SEED=" << seed;
      return;
    }
  }
}

// The model itself: the rules' table must reach every state, or random play
// would check less than it claims.
TEST(QuizModelTable, RandomPlayReachesEveryStateAndEveryScore) {
  // One flag per State value, indexed by its numeric value, and one per score 0 to 3.
  std::array<bool, 8> states{};
  std::array<bool, 4> scores{};
  for (std::uint32_t seed = 0; seed < kSequences; ++seed) {
    for (const QuizModel& model : RandomSequence(seed).expected) {
      states[static_cast<int>(model.Current())] = true;
      // A score counts only once the result view shows it, so each final score 0 to 3 must be
      // reached by some seed.
      if (!model.ResultSentence().empty()) scores[model.Score()] = true;
    }
  }
  for (std::size_t state = 0; state < states.size(); ++state) {
    EXPECT_TRUE(states[state]) << quiz_model::ToString(static_cast<quiz_model::State>(state));
  }
  for (std::size_t score = 0; score < scores.size(); ++score) EXPECT_TRUE(scores[score]) << "result with " << score;
}

TEST(QuizModelTable, WrongClosingAndInputDuringANoticeChangeNothing) {
  QuizModel model;
  model.Apply({Input::Choose, Window::Form1, 0});
  model.Apply({Input::Click, Window::Form1, 0});
  const QuizModel during_notice = model;
  for (Action ignored : {Action{Input::Click, Window::Form1, 0}, Action{Input::Close, Window::Form1, 0},
                         Action{Input::Choose, Window::Form1, 2}}) {
    model.Apply(ignored);
    EXPECT_EQ(model.Current(), during_notice.Current()) << quiz_model::ToString(ignored);
    EXPECT_EQ(model.Chosen(Window::Form1), 0);
  }
  model.Apply({Input::Dismiss, Window::Form1, 0});
  model.Apply({Input::Close, Window::Form1, 0});
  // The Close goes to Form1, which is hidden by then, so it is ignored and the state stays at
  // question 2.
  EXPECT_EQ(model.Current(), quiz_model::State::Question2) << "Form1 is hidden during question 2";
  EXPECT_EQ(model.Score(), 1);
  EXPECT_EQ(model.LastNotice(), "Korrekt");
}

}  // namespace
