// Plays one scenario on the Windows program, from outside, as a player would:
//   quiz_driver SCENARIO PATH\TO\program.exe   (or /linux/path/to/program.exe)
// Exits with 0 when the program behaved, 1 (and the reason) when not.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

#include "remote_program.h"
#include "scenarios.h"

int wmain(int argc, wchar_t** argv) {
  using namespace quiz_driver;
  const auto& scenarios = Scenarios();
  const auto scenario = argc == 3 ? scenarios.find(WideToUtf8(argv[1])) : scenarios.end();
  if (scenario == scenarios.end()) {
    std::fprintf(stderr, "usage: quiz_driver SCENARIO PROGRAM.exe\nscenarios:");
    for (const auto& [name, play] : scenarios) std::fprintf(stderr, " %s", name.c_str());
    std::fprintf(stderr, "\n");
    return 2;
  }
  // Wine reaches the whole Linux file system as drive Z:.
  std::wstring program = argv[2];
  if (program.starts_with(L'/')) {
    std::replace(program.begin(), program.end(), L'/', L'\\');
    program = L"Z:" + program;
  }
  try {
    scenario->second(program);
  } catch (const std::exception& failure) {
    std::printf("FAIL %s: %s\n", scenario->first.c_str(), failure.what());
    return 1;
  }
  std::printf("PASS %s\n", scenario->first.c_str());
  return 0;
}
