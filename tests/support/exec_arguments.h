// The argv or envp array that execve and posix_spawn take, pointing into
// `strings`, which must outlive it.
#pragma once

#include <string>
#include <vector>

inline std::vector<char*> ExecArguments(const std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (const std::string& s : strings) pointers.push_back(const_cast<char*>(s.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}
