/*
 * Gives the running program's path through /proc/self/exe, or "program" when that link cannot be
 * read.
 */
#include "running_program.h"

#include <filesystem>
#include <system_error>

namespace toolkit {

std::string RunningProgramPath() {
  std::error_code error;
  const auto running = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? "program" : running.string();
}

}  // namespace toolkit
