// The path of the running program file, as the system reports it, for the
// widget sets that run on Linux.
#pragma once

#include <string>

namespace toolkit {

// The running file's path, or "program" where the system does not tell.
std::string RunningProgramPath();

}  // namespace toolkit
