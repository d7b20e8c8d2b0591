// The toolkit's platform side (widget sets, the core, tests): not meant for programs.
// Facts about the running program that the widget sets on Linux ask the
// system for.
#pragma once

#include <string>

namespace toolkit {

// The running file's path, or kUnnamedProgram where the system does not tell.
std::string RunningProgramPath();

// The value of the environment variable `name`; empty when it is not set.
std::string Environment(const char* name);

}  // namespace toolkit
