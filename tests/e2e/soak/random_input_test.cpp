// Random real input on the built program under a private X server, game
// after game, for QUIZ_SOAK_SECONDS (30 by default; `make soak SOAK_SECONDS=N`
// runs as long as asked). Each game has its own seed; a failure names it, and
// QUIZ_SOAK_SEED=<seed> plays that one game again.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <string>

#include "accessibility_bus.h"
#include "random_game.h"
#include "x_session.h"

namespace {

constexpr double kDefaultSeconds = 30;

const char* ProgramPath() { return QUIZ_PROGRAM; }

double SecondsToRun() {
  const char* text = std::getenv("QUIZ_SOAK_SECONDS");
  return text != nullptr && *text != '\0' ? std::stod(text) : kDefaultSeconds;
}

TEST(RandomInput, NoGameOfRandomInputBreaksTheRulesOfTheQuiz) {
  atspi_e2e::AccessibilityBus& bus = atspi_e2e::AccessibilityBus::ForThisTest();
  ASSERT_TRUE(bus.Ready()) << bus.Problem();
  x11_e2e::XSession session;
  ASSERT_TRUE(session.Ready()) << "could not start Xvfb";

  if (const char* replay = std::getenv("QUIZ_SOAK_SEED")) {
    const auto failure = soak::RandomGame(session, ProgramPath(), std::stoull(replay)).Play();
    EXPECT_FALSE(failure.has_value()) << *failure;
    return;
  }
  const double seconds = SecondsToRun();
  const std::uint64_t first_seed = std::random_device{}();
  std::cout << "random input for " << seconds << " s, games from seed " << first_seed << std::endl;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
  std::uint64_t seed = first_seed;
  std::optional<std::string> failure;
  int games = 0, results = 0, closed = 0, notices = 0;
  do {
    soak::RandomGame game(session, ProgramPath(), seed++);
    failure = game.Play(deadline);
    ++games;
    results += game.ReachedResult() ? 1 : 0;
    closed += game.EndedByClosing() ? 1 : 0;
    notices += game.Notices();
  } while (!failure && std::chrono::steady_clock::now() < deadline);
  EXPECT_FALSE(failure.has_value()) << *failure;
  std::cout << games << " games: " << results << " reached the result view, " << closed
            << " ended by closing a window, " << notices << " notices in all" << std::endl;
}

}  // namespace
