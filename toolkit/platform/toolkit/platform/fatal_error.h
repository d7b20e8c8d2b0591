// The toolkit's platform side (widget sets, the core, tests): not meant for programs.
// The one form in which the program says that it cannot go on: a single line
// on standard error, "<program>: error: <what went wrong; what to do>". The
// program then ends with the status kFatalErrorStatus. Control characters in
// the program's name are shown as '?'.
#pragma once

#include <string_view>

namespace toolkit {

inline constexpr int kFatalErrorStatus = 1;

// Writes the line in one piece, so that it stays one line whatever else
// writes to standard error at the same time.
void WriteFatalError(std::string_view program, std::string_view message);

}  // namespace toolkit
