/*
 * Plays one randomised game against the running program. It starts the program, then repeats the
 * same step: a weighted random click, key or close request, a wait until the accessibility reading
 * of the program's windows settles, and feeding what changed into the quiz model. Act picks input
 * from the last accepted screen_. Settle reads the windows, Check rejects impossible layouts,
 * Follow moves the model forward, and Mismatch compares the screen with the model. AfterExit
 * judges a program that has ended. The failure text carries the seed and the recent actions, so
 * the game can be replayed.
 */
#include "random_game.h"

#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <utility>
#include <vector>

namespace soak {

namespace {

using atspi_e2e::QuizScreen;
using quiz_model::Input;
using quiz_model::State;
using quiz_model::Window;

constexpr double kStartSeconds = 30;
constexpr double kExitSeconds = 5;
// Play also stops earlier once time_up has passed.
constexpr int kMaxSteps = 150;
// Steps of random input on the result view before the player closes it.
constexpr int kResultSteps = 6;
// Number of action descriptions kept in recent_ for the failure report.
constexpr std::size_t kRecentActions = 15;
// How long the screen may keep changing, or stay unreadable, after a step.
constexpr auto kSettleTime = std::chrono::seconds(20);
// The size of the private X server's screen.
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

struct Key {
  KeySym symbol;
  bool with_shift;
  const char* name;
};
// Each of these seven keys is equally likely when a roll picks a key.
const std::vector<Key> kKeys = {
    {XK_Tab, false, "Tab"},     {XK_Tab, true, "Shift+Tab"},  {XK_Up, false, "Up"},         {XK_Down, false, "Down"},
    {XK_space, false, "Space"}, {XK_Return, false, "Return"}, {XK_Escape, false, "Escape"},
};

std::string At(int x, int y) { return " at " + std::to_string(x) + "," + std::to_string(y); }

// The path of the running test binary, read from /proc/self/exe, so the failure text can name a
// command that replays the game.
std::string ThisProgram() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

// The model's window with this caption, if it is one of the question windows.
std::optional<Window> WindowCaptioned(const std::string& caption) {
  // A negative index means the caption is none of the question windows. Otherwise the index is
  // cast straight to the model's Window enum, so the two orders must agree.
  const int index = atspi_e2e::QuestionIndex(caption);
  if (index < 0) return std::nullopt;
  return static_cast<Window>(index);
}

}  // namespace

// Seeding random_ with seed makes the same seed roll the same numbers again.
RandomGame::RandomGame(x11_e2e::XSession& session, const std::string& program_path, std::uint64_t seed)
    : session_(session), program_path_(program_path), seed_(seed), random_(seed) {}

// Returns failure_, which stays empty if the game passed or ran out of steps or time. The loop
// ends early when Check reports Ended or Failed.
std::optional<std::string> RandomGame::Play(std::chrono::steady_clock::time_point time_up) {
  session_.StartProgram(program_path_);
  const auto started = atspi_e2e::WaitForScreen(
      program_, [this](const QuizScreen& s) { return s.others.empty() && !Mismatch(s); }, kStartSeconds);
  if (!started.met) {
    // A zero timeout only asks whether the program has already exited, for the report.
    const auto status = session_.WaitForExit(0);
    Fail("Form1 never appeared alone; last seen: " + started.last.Describe() + "; the program " +
         (status ? "ended with status " + std::to_string(*status) : std::string("still runs")) +
         "; applications on the accessibility bus: " + atspi_e2e::ApplicationsOnTheBus());
    return failure_;
  }
  screen_ = started.last;
  for (step_ = 1; step_ <= kMaxSteps && std::chrono::steady_clock::now() < time_up; ++step_) {
    recent_.push_back("step " + std::to_string(step_) + ": " + Act());
    if (recent_.size() > kRecentActions) recent_.pop_front();
    if (Check(Settle()) != Progress::Continue) break;
  }
  return failure_;
}

// Sums the handler runs the model records for the three question windows.
int RandomGame::Notices() const {
  using enum Window;
  return model_.HandlerRuns(Form1) + model_.HandlerRuns(Form2) + model_.HandlerRuns(Form3);
}

std::string RandomGame::Act() {
  // Cleared on each step, so AfterExit applies a Close only when this step's own action was a
  // close request.
  close_requested_.reset();
  // Safe to take front(): screen_ is only stored after Check or the start-up wait found exactly
  // one question window.
  const atspi_e2e::QuestionWindow& window = screen_.windows.front();
  const atspi_e2e::Notice* notice = screen_.notices.empty() ? nullptr : &screen_.notices.front();
  // result_steps_ counts only steps taken in the result view, so the seventh such step closes
  // Form1.
  if (model_.Current() == State::Result && ++result_steps_ > kResultSteps) {
    close_requested_ = Window::Form1;
    if (const auto form1 = session_.FindWindow("Form1")) session_.RequestClose(*form1);
    return "close request on the result view";
  }
  // Out of 100 rolls: 20 clicks on an answer, 14 on Button1, 6 double clicks
  // on it, 8 on the notice's OK, 8 beside the notice, 10 inside the window
  // in front, 4 anywhere, 28 keys, 2 close requests. An action that does
  // not apply (no notice open, no Button1) gives way to the next one.
  const int roll = Pick(100);
  // For example, a roll of 10 on a window with no answers skips this branch; with Button1 present,
  // it lands in the next one as a click on Button1.
  if (roll < 20 && !window.answers.empty()) {
    const int answer = Pick(static_cast<int>(window.answers.size()));
    const auto& place = window.answers[answer].element.extents;
    session_.ClickAt(place.CenterX(), place.CenterY());
    return "click on answer " + std::to_string(answer) + " of " + window.caption + At(place.CenterX(), place.CenterY());
  }
  if (roll < 40 && window.button) {
    const auto& place = window.button->extents;
    if (roll < 34) {
      session_.ClickAt(place.CenterX(), place.CenterY());
      return "click on Button1 of " + window.caption;
    }
    session_.DoubleClickAt(place.CenterX(), place.CenterY());
    return "double click on Button1 of " + window.caption;
  }
  if (roll < 48 && notice != nullptr && notice->ok) {
    session_.ClickAt(notice->ok->extents.CenterX(), notice->ok->extents.CenterY());
    return "click on OK of the notice";
  }
  if (roll < 56 && notice != nullptr) {
    // Somewhere on the window behind the notice, not on the notice itself.
    for (int attempt = 0; attempt < 20; ++attempt) {
      const auto& area = window.window.extents;
      const int x = area.x + Pick(std::max(area.width, 1));
      const int y = area.y + Pick(std::max(area.height, 1));
      if (notice->window.extents.Contains(x, y)) continue;
      session_.ClickAt(x, y);
      return "click beside the notice on " + window.caption + At(x, y);
    }
  }
  if (roll < 66) {
    const auto& area = notice != nullptr ? notice->window.extents : window.window.extents;
    const int x = area.x + Pick(std::max(area.width, 1));
    const int y = area.y + Pick(std::max(area.height, 1));
    session_.ClickAt(x, y);
    return std::string("click inside ") + (notice != nullptr ? "the notice" : window.caption) + At(x, y);
  }
  if (roll < 70) {
    const int x = Pick(kScreenWidth);
    const int y = Pick(kScreenHeight);
    session_.ClickAt(x, y);
    return "click on the screen" + At(x, y);
  }
  // Rolls 70 to 97 press a key.
  if (roll < 98) {
    const Key& key = kKeys[Pick(static_cast<int>(kKeys.size()))];
    session_.PressKey(key.symbol, key.with_shift);
    return std::string("key ") + key.name;
  }
  // Only rolls 98 and 99 reach here. With a notice open, half of them target the notice.
  // WindowCaptioned gives nothing for a title that is no question window, so no Close is fed to
  // the model.
  const std::string title = notice != nullptr && Pick(2) == 0 ? notice->title : window.caption;
  close_requested_ = WindowCaptioned(title);
  if (const auto target = session_.FindWindow(title)) session_.RequestClose(*target);
  return "close request on " + title;
}

// Returns the last reading if 20 s pass without two matching complete readings. That reading may
// be incomplete, which Check then reports.
QuizScreen RandomGame::Settle() {
  // Input reaches the program a moment after the server took it; the screen
  // counts as settled once two complete readings in a row agree.
  const auto give_up = std::chrono::steady_clock::now() + kSettleTime;
  const auto read = [this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    return atspi_e2e::ReadQuizScreen(program_);
  };
  QuizScreen last = read();
  while (std::chrono::steady_clock::now() < give_up) {
    QuizScreen again = read();
    if (last.complete && again.complete && again.Describe() == last.Describe()) return again;
    last = std::move(again);
  }
  return last;
}

// The order matters. An unreadable screen fails first, and an empty one means the program ended.
// Then the layout is checked before the model is moved on. screen_ changes only when everything
// matches.
RandomGame::Progress RandomGame::Check(const QuizScreen& screen) {
  if (!screen.complete) {
    return Fail("the program's windows could not be read for " + std::to_string(kSettleTime.count()) + " s");
  }
  if (screen.Empty()) return AfterExit();
  if (screen.windows.size() > 1) return Fail("two question windows at once: " + screen.Describe());
  if (screen.notices.size() > 1) return Fail("two notices at once: " + screen.Describe());
  if (!screen.others.empty() || screen.windows.empty()) return Fail("unexpected windows: " + screen.Describe());

  Follow(screen);
  if (const auto mismatch = Mismatch(screen)) return Fail(*mismatch);
  screen_ = screen;
  return Progress::Continue;
}

// Infers model inputs from the difference between screen_ and the new screen.
void RandomGame::Follow(const QuizScreen& screen) {
  const bool notice_open = !screen.notices.empty();
  const bool notice_was_open = !screen_.notices.empty();
  // The old notice's dismissal is applied before any new choice or click, the same order in which
  // they happen on screen.
  if (notice_was_open && !notice_open) model_.Apply({Input::Dismiss});
  const atspi_e2e::QuestionWindow& shown = screen.windows.front();
  const std::optional<Window> window = WindowCaptioned(shown.caption);
  // When the caption names no question window, only the dismissal reaches the model.
  if (!window) return;
  // The answer chosen on the window behind a notice decides its text, so
  // the choice comes first.
  if (shown.CheckedAnswer() >= 0 && shown.CheckedAnswer() != model_.Chosen(*window)) {
    model_.Apply({Input::Choose, *window, shown.CheckedAnswer()});
  }
  if (notice_open && !notice_was_open) model_.Apply({Input::Click, *window});
}

// Returns a description of the first difference found, or nothing when the screen matches the
// model.
std::optional<std::string> RandomGame::Mismatch(const QuizScreen& screen) const {
  const std::string seen = ": " + screen.Describe() + " where the quiz is at " + quiz_model::ToString(model_.Current());
  const std::optional<Window> due = model_.VisibleWindow();
  if (!due) return "windows show after the quiz ended" + seen;
  if (screen.windows.size() != 1 || screen.notices.size() > 1) return "not one window and at most one notice" + seen;
  const atspi_e2e::QuestionWindow& window = screen.windows.front();
  if (window.caption != quiz_model::ToString(*due)) return "the wrong window" + seen;
  if (window.CheckedAnswer() != model_.Chosen(*due)) return "the wrong answer chosen" + seen;
  // Equal values mean they disagree: either the screen shows no notice while the model has one
  // open, or the reverse.
  if (screen.notices.empty() == model_.NoticeOpen()) {
    return std::string(model_.NoticeOpen() ? "no notice" : "a notice") + seen;
  }
  if (model_.NoticeOpen()) {
    const atspi_e2e::Notice& notice = screen.notices.front();
    // The notice must be titled project1 and carry exactly one text, the model's last notice.
    if (notice.title != "project1" || notice.texts != std::vector<std::string>{model_.LastNotice()}) {
      return "the wrong notice" + seen;
    }
  }
  const bool result_view = model_.Current() == State::Result;
  // Question windows must show no labels. The result view must show just the model's result
  // sentence.
  const std::vector<std::string> labels =
      result_view ? std::vector<std::string>{model_.ResultSentence()} : std::vector<std::string>{};
  if (window.labels != labels) return "the wrong labels" + seen;
  if (result_view && window.button) return "Button1 shows in the result view";
  return std::nullopt;
}

// An empty screen counts only if the program exits within 5 s. Any pending close request is fed to
// the model, which must then say the program ended, with status 0.
RandomGame::Progress RandomGame::AfterExit() {
  const auto status = session_.WaitForExit(kExitSeconds);
  if (!status) return Fail("nothing on screen, yet the program still runs");
  if (close_requested_) model_.Apply({Input::Close, *close_requested_});
  if (!model_.ProgramEnded()) {
    return Fail("the program ended, status " + std::to_string(*status) + ", where the quiz is at " +
                quiz_model::ToString(model_.Current()));
  }
  if (*status != 0) return Fail("the program ended with status " + std::to_string(*status) + " on a close request");
  ended_ = true;
  return Progress::Ended;
}

// Builds failure_ with the seed, the step, the recent actions and a replay command. The Failed
// result stops Play's loop.
RandomGame::Progress RandomGame::Fail(const std::string& what) {
  std::string actions;
  for (const std::string& action : recent_) actions += "\n  " + action;
  failure_ = "game seed " + std::to_string(seed_) + ", step " + std::to_string(step_) + ": " + what +
             "\nlast actions:" + actions + "\nreplay this game: QUIZ_SOAK_SEED=" + std::to_string(seed_) + " " +
             ThisProgram();
  return Progress::Failed;
}

}  // namespace soak
