// One game of random real input on the Qt front end under a private X
// server: clicks anywhere and on the controls, double clicks on Button1,
// clicks beside an open notice, keys, close requests. What the program shows
// after each step is read through the accessibility bus; what changed tells
// which player action the program took, the model of the quiz's rules plays
// that action too, and the screen must show what the model says. The same
// seed makes the same choices again.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>

#include "accessible_program.h"
#include "quiz_model.h"
#include "quiz_screen.h"
#include "x_session.h"

namespace soak {

class RandomGame {
 public:
  RandomGame(x11_e2e::XSession& session, const std::string& program_path, std::uint64_t seed);

  // Starts the program and plays until it ends, the steps run out or the
  // time is up. The first broken rule ends the game; it comes back
  // described, with the seed, the last actions and how to replay the game.
  std::optional<std::string> Play(
      std::chrono::steady_clock::time_point time_up = std::chrono::steady_clock::time_point::max());

  // How far the game got, for the run's tally.
  bool ReachedResult() const { return !model_.ResultSentence().empty(); }
  bool EndedByClosing() const { return ended_; }
  int Notices() const;

 private:
  enum class Progress { Continue, Ended, Failed };

  std::string Act();  // one random action; says what it did
  Progress Check(const atspi_e2e::QuizScreen& screen);
  atspi_e2e::QuizScreen Settle();
  // Plays into the model what the program did between the last reading and
  // this one: an answer chosen, a notice opened or dismissed.
  void Follow(const atspi_e2e::QuizScreen& screen);
  // How the screen differs from what the model shows; nothing when it agrees.
  std::optional<std::string> Mismatch(const atspi_e2e::QuizScreen& screen) const;
  Progress AfterExit();
  Progress Fail(const std::string& what);

  int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

  x11_e2e::XSession& session_;
  std::string program_path_;
  std::uint64_t seed_;
  std::mt19937_64 random_;
  atspi_e2e::AccessibleProgram program_{"project1"};

  atspi_e2e::QuizScreen screen_;  // as last read
  quiz_model::QuizModel model_;   // the quiz as it should be after the actions the program took
  int step_ = 0;
  int result_steps_ = 0;
  // The question window the last action asked to close, if it asked one.
  std::optional<quiz_model::Window> close_requested_;
  bool ended_ = false;
  std::deque<std::string> recent_;  // the last actions, for the failure message
  std::optional<std::string> failure_;
};

}  // namespace soak
