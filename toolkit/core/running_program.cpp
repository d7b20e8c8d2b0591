/*
 * Gives the running executable's path from /proc/self/exe, or kUnnamedProgram when that link
 * cannot be read, and reads environment variables, an unset one as empty.
 */
#include "toolkit/platform/running_program.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "toolkit/platform/program_end.h"

namespace toolkit {

std::string RunningProgramPath() {
  std::error_code error;
  const auto running = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(kUnnamedProgram) : running.string();
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace toolkit
