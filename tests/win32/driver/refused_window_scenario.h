// The program when the system refuses it its first window: it says so in an
// error box in the user's display language, and ends with its error status.
#pragma once

#include <string>

namespace quiz_driver {

void ExpectRefusedWindowInGerman(const std::wstring& program_path);
void ExpectRefusedWindowInEnglish(const std::wstring& program_path);

}  // namespace quiz_driver
