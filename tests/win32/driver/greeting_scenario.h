// The second program on the toolkit, played from outside: its greeting
// window, its farewell window, its notice, its end.
#pragma once

#include <string>

namespace quiz_driver {

void PlayGreeting(const std::wstring& program_path);

}  // namespace quiz_driver
