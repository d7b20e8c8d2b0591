#include "toolkit/fatal_error.h"

#include <cstdio>
#include <string>

namespace toolkit {

void WriteFatalError(std::string_view program, std::string_view message) {
  std::string line;
  line.append(program).append(": error: ").append(message).append("\n");
  std::fflush(stderr);
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace toolkit
