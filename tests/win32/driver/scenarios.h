// The ways a player goes through the quiz, each played on a fresh start of
// the program; a scenario throws with what it saw when the program strays.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace quiz_driver {

using Scenario = std::function<void(const std::wstring& program_path)>;

const std::map<std::string, Scenario>& Scenarios();

}  // namespace quiz_driver
