// One game of random real input on the Qt front end under a private X
// server: clicks anywhere and on the controls, double clicks on Button1,
// clicks beside an open notice, keys, close requests. What the program shows
// after each step is read through the accessibility bus and checked against
// the quiz's rules. The same seed makes the same choices again.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>

#include "accessible_program.h"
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
  bool ReachedResult() const { return stage_ == kResultStage; }
  bool EndedByClosing() const { return ended_; }
  int Notices() const { return notices_; }

 private:
  enum class Progress { Continue, Ended, Failed };
  // The stages are the questions 0 to 2, then the result view.
  static constexpr int kResultStage = 3;

  std::string Act();  // one random action; says what it did
  Progress Check(const atspi_e2e::QuizScreen& screen);
  atspi_e2e::QuizScreen Settle();
  Progress AfterExit();
  Progress Fail(const std::string& what);
  // The stage on screen; -1 when no question window shows.
  static int Stage(const atspi_e2e::QuizScreen& screen);

  int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

  x11_e2e::XSession& session_;
  std::string program_path_;
  std::uint64_t seed_;
  std::mt19937_64 random_;
  atspi_e2e::AccessibleProgram program_{"project1"};

  atspi_e2e::QuizScreen screen_;  // as last read
  int stage_ = 0;
  int notices_ = 0;
  int right_ = 0;
  int step_ = 0;
  int result_steps_ = 0;
  bool close_requested_ = false;
  bool ended_ = false;
  std::deque<std::string> recent_;  // the last actions, for the failure message
  std::optional<std::string> failure_;
};

}  // namespace soak
