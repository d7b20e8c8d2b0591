// The running program as --help and --version name it. The program's build
// defines it (toolkit_add_program in toolkit/cmake/ToolkitProgram.cmake): the
// toolkit names no program of its own.
#pragma once

#include "command_line.h"

namespace toolkit::linux_start {

const ProgramFacts& ThisProgram();

}  // namespace toolkit::linux_start
