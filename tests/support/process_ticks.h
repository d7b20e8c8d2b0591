// How much processor time a running Linux process has used so far, read
// from /proc: for the checks and benchmarks that watch a program idle.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

// User plus system time of process `pid`, in clock ticks (sysconf(_SC_CLK_TCK)
// of them a second); 0 when the process is gone.
inline long long ProcessorTicks(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return 0;
  // The fields after the command name, which sits in parentheses and may
  // hold spaces: utime and stime are the 12th and 13th of them.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  long long ticks = 0;
  for (int i = 1; i <= 13 && fields >> field; ++i) {
    if (i >= 12) ticks += std::stoll(field);
  }
  return ticks;
}
